// Banner view loads, impressions and presentation.
#include "engine/sdk/BannerView.h"

#include "engine/sdk/CallLog.h"

namespace engine::sdk {

namespace {
// Simulates a banner view whose load answers, impressions and screen presence follow scripted
// data. LoadAd takes a scripted result and posts it to Answer, which stores the ad, presents it
// and raises the events, while Show and Hide flip visibility and update the screen through
// Present. An impression can come from a load that finishes while the view is visible or from a
// later Show, and a flag limits each loaded ad to one. Destroy sets a flag that posted work checks
// before it starts.
constexpr const char* kSdk = "mobileAds";

nlohmann::ordered_json SizeJson(AdSize size) { return {size.width, size.height}; }
}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize size, Rect screenRect)
    : adUnitId_(std::move(adUnitId)), size_(size), screenRect_(screenRect), viewId_(AdViewPresenter::NextId()) {}

std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnitId, AdSize size, AdPosition position) {
  CallLog::Record(kSdk, "CreateBannerView",
                  {{"adUnitId", adUnitId}, {"size", SizeJson(size)}, {"position", AdPositionName(position)}});
  // The constructor is private, so make_shared cannot reach it. Shared ownership is required
  // because LoadAd and Show call weak_from_this.
  return std::shared_ptr<BannerView>(new BannerView(adUnitId, size, PlaceOnScreen(size, position)));
}

std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnitId, AdSize size, int x, int y) {
  CallLog::Record(kSdk, "CreateBannerView", {{"adUnitId", adUnitId}, {"size", SizeJson(size)}, {"x", x}, {"y", y}});
  return std::shared_ptr<BannerView>(new BannerView(adUnitId, size, PlaceOnScreen(size, x, y)));
}

void BannerView::Record(const char* call, nlohmann::ordered_json args) const {
  nlohmann::ordered_json all{{"adUnitId", adUnitId_}};
  // Copying after the ad unit id keeps that id first in the ordered record.
  for (auto& [key, value] : args.items()) all[key] = value;
  CallLog::Record(kSdk, call, std::move(all));
}

void BannerView::LoadAd(const AdRequest& request) {
  Record("LoadBannerAd", {{"extras", request.ToJson()}});
  if (destroyed_) return;
  ScriptedLoad load = MobileAds::Instance().TakeLoad(adUnitId_);
  bool collapsible = request.Extra("collapsible").has_value();
  // Two loads in a row get generations 1 and 2. When the first answer arrives it carries 1 against
  // a current 2 and is dropped, so only the latest load reports.
  uint64_t generation = ++generation_;
  std::weak_ptr<BannerView> weak = weak_from_this();
  PostCallback(
      kSdk,
      [weak, load, collapsible, generation] {
        std::shared_ptr<BannerView> self = weak.lock();
        if (!self || self->destroyed_ || self->generation_ != generation) return;  // gone or reloaded
        self->Answer(load, collapsible);
      },
      load.delaySeconds);
}

void BannerView::Answer(const ScriptedLoad& load, bool collapsible) {
  if (!load.filled) {
    onBannerAdLoadFailed.Invoke(LoadAdError{3, "No fill.", "local.mobileads", load.response});
    return;  // an earlier ad stays
  }
  loaded_ = true;
  collapsible_ = collapsible;
  // A new ad earns its own impression, even if the one it replaces already made one.
  impressed_ = false;
  response_ = load.response;
  paid_ = load.paid;
  clicks_ = load.clicked;
  Present();
  // The loaded handler runs before the impression and may hide or destroy the view;
  // ImpressIfVisible checks both again.
  onBannerAdLoaded.Invoke();
  ImpressIfVisible();
}

void BannerView::ImpressIfVisible() {
  if (destroyed_ || !loaded_ || !visible_ || impressed_) return;
  // Set before the handlers run, so nothing they trigger can count the same ad twice.
  impressed_ = true;
  onAdImpressionRecorded.Invoke();
  if (paid_) onAdPaid.Invoke(*paid_);
  if (!clicks_) return;
  onAdClicked.Invoke();
  onAdFullScreenContentOpened.Invoke();
  onAdFullScreenContentClosed.Invoke();
}

void BannerView::Present() {
  if (!loaded_ || destroyed_) return;
  if (!visible_) {
    AdViewPresenter::Current().Hide(viewId_);
    return;
  }
  AdViewKind kind = size_ == AdSize::MediumRectangle() ? AdViewKind::MediumRectangle : AdViewKind::Banner;
  // The view keeps one id for its lifetime, so a reload presents under the id that Hide and
  // Destroy use.
  AdViewPresenter::Current().Show({viewId_, kind, adUnitId_, screenRect_, collapsible_, nullptr});
}

void BannerView::Show() {
  Record("ShowBannerView");
  // Views start visible, so Show on a fresh view only leaves a record.
  if (destroyed_ || visible_) return;
  visible_ = true;
  Present();
  std::weak_ptr<BannerView> weak = weak_from_this();
  // Covers an ad that loaded while hidden. Visibility is checked at delivery, so a Hide before
  // then prevents the impression.
  PostCallback(kSdk, [weak] {
    if (std::shared_ptr<BannerView> self = weak.lock()) self->ImpressIfVisible();
  });
}

void BannerView::Hide() {
  Record("HideBannerView");
  if (destroyed_ || !visible_) return;
  visible_ = false;
  Present();
}

void BannerView::Destroy() {
  Record("DestroyBannerView");
  if (destroyed_) return;
  // Present shows the view only when it is loaded and visible, so otherwise there is nothing to
  // take down.
  if (loaded_ && visible_) AdViewPresenter::Current().Hide(viewId_);
  destroyed_ = true;
}

}  // namespace engine::sdk
