// Header-bidding initialization and scripted bid answers.
#include "engine/sdk/HeaderBidding.h"

#include <optional>

#include "engine/core/RunLocal.h"
#include "engine/sdk/CallLog.h"

namespace engine::sdk {

namespace {
// Simulates header bidding: initialization stores the options, and each banner request is answered
// with a scripted bid or an error. LoadAd settles the outcome immediately from the shared SDK
// state, then posts it to the request's success or failure event. Initialize must therefore come
// before LoadAd, not merely before the answer arrives.
constexpr const char* kSdk = "headerBidding";

bool NextBid(HeaderBidding::Script& s) {
  // With bids {false} and defaultBid true, the first request gets no bid and later ones do.
  if (s.bids.empty()) return s.defaultBid;
  bool bid = s.bids.front();
  s.bids.pop_front();
  return bid;
}
}  // namespace

HeaderBidding& HeaderBidding::Instance() { return RunLocal<HeaderBidding>(); }

void HeaderBidding::Initialize(const std::string& appId, const HeaderBiddingOptions& options) {
  CallLog::Record(kSdk, "Initialize",
                  {{"appId", appId},
                   {"testMode", options.testMode},
                   {"useGeoLocation", options.useGeoLocation},
                   {"mraidPolicy", options.mraidPolicy},
                   {"adNetwork", options.adNetwork},
                   {"mraidVersions", options.mraidVersions}});
  options_ = options;
  // Set at once, with no callback. Initializing again with an empty id turns the SDK back to
  // uninitialized.
  initialized_ = !appId.empty();
}

std::shared_ptr<BannerBidRequest> BannerBidRequest::Create(int width, int height, const std::string& slotId) {
  return std::shared_ptr<BannerBidRequest>(new BannerBidRequest(width, height, slotId));
}

void BannerBidRequest::LoadAd() {
  CallLog::Record(kSdk, "LoadBannerBid", {{"width", width_}, {"height", height_}, {"slotId", slotId_}});
  HeaderBidding& sdk = HeaderBidding::Instance();
  std::optional<BidError> error;
  // The order matters: NextBid runs only when the earlier checks pass, so a request without a slot
  // id or before initialization leaves the scripted bids untouched.
  if (!sdk.IsInitialized()) error = BidError{1, "SDK not initialized"};
  else if (slotId_.empty()) error = BidError{2, "Invalid slot id"};
  else if (!NextBid(sdk.script)) error = BidError{3, "No bid"};

  // Built even when there is an error, but only the success event passes it on. The price point is
  // taken now, so later script changes do not reach this answer.
  BidResponse bid{slotId_, width_, height_, sdk.script.pricePoint, {}};
  // A 320 by 50 request carries the size text "320x50".
  bid.extras = {{"slotId", slotId_},
                {"size", std::to_string(width_) + "x" + std::to_string(height_)},
                {"pricePoint", bid.pricePoint},
                {"test", sdk.IsTestMode()}};
  // A weak pointer keeps the pending answer from extending the request's life; the caller must
  // hold it.
  std::weak_ptr<BannerBidRequest> weak = weak_from_this();
  PostCallback(
      kSdk,
      [weak, error, bid] {
        std::shared_ptr<BannerBidRequest> self = weak.lock();
        if (!self) return;  // released before its answer
        if (error) self->onFailure.Invoke(*error);
        else self->onSuccess.Invoke(bid);
      },
      sdk.script.delaySeconds);
}

}  // namespace engine::sdk
