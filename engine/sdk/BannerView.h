// BannerView: a banner or medium-rectangle view of the mobile ads SDK stand-in. A view is visible
// from its creation until Hide; each LoadAd replaces its ad. An ad that is loaded while the view
// is visible makes one impression: impression recorded, paid (as scripted), and, when the script
// clicks, clicked, full-screen opened and closed. A request with the extra "collapsible" loads a
// collapsible ad. Callbacks are posted to the main thread; none arrive after Destroy, which also
// takes the view off the screen (releasing the view without it leaves it shown).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/sdk/AdViewPresenter.h"
#include "engine/sdk/MobileAds.h"

namespace engine::sdk {

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size, AdPosition position);
  // Top-left corner at x, y units from the screen's top-left corner.
  static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size, int x, int y);

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();  // removes the view; later calls are recorded and do nothing

  const std::string& adUnitId() const { return adUnitId_; }
  AdSize GetAdSize() const { return size_; }
  bool IsDestroyed() const { return destroyed_; }
  bool IsCollapsible() const { return loaded_ && collapsible_; }
  std::optional<ResponseInfo> GetResponseInfo() const { return loaded_ ? std::optional(response_) : std::nullopt; }

  Event<> onBannerAdLoaded;
  Event<LoadAdError> onBannerAdLoadFailed;
  Event<AdValue> onAdPaid;
  Event<> onAdClicked;
  Event<> onAdImpressionRecorded;
  Event<> onAdFullScreenContentOpened;
  Event<> onAdFullScreenContentClosed;

 private:
  BannerView(std::string adUnitId, AdSize size, Rect screenRect);
  void Record(const char* call, nlohmann::ordered_json args = nlohmann::ordered_json::object()) const;
  void Answer(const ScriptedLoad& load, bool collapsible);
  void ImpressIfVisible();
  void Present();

  std::string adUnitId_;
  AdSize size_;
  Rect screenRect_;
  uint64_t viewId_;
  bool visible_ = true;
  bool destroyed_ = false;
  bool loaded_ = false;
  bool collapsible_ = false;
  bool impressed_ = false;  // the current ad's impression made
  ResponseInfo response_;
  std::optional<AdValue> paid_;
  bool clicks_ = false;
  uint64_t generation_ = 0;
};

}  // namespace engine::sdk
