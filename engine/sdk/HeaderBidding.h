// HeaderBidding: the header-bidding SDK stand-in: initialization with its options and banner bid
// requests answered with a bid (whose extras the mediation banner carries) or a failure. The
// answers follow the script. Run-scoped; main thread; callbacks posted to the main thread.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"

namespace engine::sdk {

struct HeaderBiddingOptions {
  bool testMode = false;
  bool useGeoLocation = false;
  std::string mraidPolicy;  // "custom", "default", …
  std::string adNetwork;    // the mediation the bids go to
  std::vector<std::string> mraidVersions;
};

struct BidResponse {
  std::string slotId;
  int width = 0;
  int height = 0;
  std::string pricePoint;
  nlohmann::ordered_json extras;  // what the mediation banner takes as its local extra parameter
};

struct BidError {
  int code = 0;
  std::string message;
  nlohmann::ordered_json ToJson() const { return {{"code", code}, {"message", message}}; }
};

class HeaderBidding {
 public:
  static HeaderBidding& Instance();

  void Initialize(const std::string& appId, const HeaderBiddingOptions& options);
  bool IsInitialized() const { return initialized_; }
  bool IsTestMode() const { return options_.testMode; }

  struct Script {
    std::deque<bool> bids;  // outcomes of the next requests (true: a bid); then defaultBid
    bool defaultBid = true;
    double delaySeconds = 0.0;
    std::string pricePoint = "local-price-1";
  } script;

 private:
  bool initialized_ = false;
  HeaderBiddingOptions options_;
};

// One banner bid. Hold it until its answer: a request released before that is never answered.
class BannerBidRequest : public std::enable_shared_from_this<BannerBidRequest> {
 public:
  static std::shared_ptr<BannerBidRequest> Create(int width, int height, const std::string& slotId);

  void LoadAd();  // one answer follows, posted: onSuccess or onFailure
  Event<BidResponse> onSuccess;
  Event<BidError> onFailure;

 private:
  BannerBidRequest(int width, int height, std::string slotId)
      : width_(width), height_(height), slotId_(std::move(slotId)) {}
  int width_;
  int height_;
  std::string slotId_;
};

}  // namespace engine::sdk
