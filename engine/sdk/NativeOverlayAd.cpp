// Native overlay ad loads, template rendering, impressions and presentation.
#include "engine/sdk/NativeOverlayAd.h"

#include "engine/sdk/CallLog.h"

namespace engine::sdk {

namespace {
constexpr const char* kSdk = "mobileAds";

nlohmann::json ColorJson(const std::optional<Color>& c) {
  // An unset colour is written as null, which keeps it distinct from a real colour of all zeros.
  return c ? nlohmann::json{c->r, c->g, c->b, c->a} : nlohmann::json(nullptr);
}

// The small template is a 355x90 strip, the medium one a 355x370 card.
AdSize TemplateSize(const std::string& templateId) {
  // Every id other than "small" gets the medium size.
  return templateId == "small" ? AdSize{355, 90} : AdSize{355, 370};
}
}  // namespace

nlohmann::json NativeTemplateStyle::ToJson() const {
  nlohmann::json out{{"templateId", templateId}, {"mainBackgroundColor", ColorJson(mainBackgroundColor)}};
  // Unlike an unset colour, an unset text style leaves no key behind.
  if (callToActionText)
    out["callToActionText"] = {{"backgroundColor", ColorJson(callToActionText->backgroundColor)},
                               {"textColor", ColorJson(callToActionText->textColor)},
                               {"fontSize", callToActionText->fontSize},
                               {"style", static_cast<int>(callToActionText->style)}};
  return out;
}

// The view id is drawn once for each ad, so later renders, shows and hides all address the same
// view in the presenter.
NativeOverlayAd::NativeOverlayAd(std::string adUnitId, const ScriptedLoad& load)
    : adUnitId_(std::move(adUnitId)),
      response_(load.response),
      paid_(load.paid),
      clicks_(load.clicked),
      viewId_(AdViewPresenter::NextId()) {}

void NativeOverlayAd::Load(const std::string& adUnitId, const AdRequest& request, const NativeAdOptions& options,
                           Loaded done) {
  CallLog::Record(kSdk, "LoadNativeOverlayAd",
                  {{"adUnitId", adUnitId},
                   {"extras", request.ToJson()},
                   {"mediaAspectRatio", static_cast<int>(options.mediaAspectRatio)},
                   {"adChoicesPlacement", static_cast<int>(options.adChoicesPlacement)}});
  // The outcome is taken at the call, not when the callback runs, so overlapping loads use up the
  // scripted fills in call order, whatever their delays.
  ScriptedLoad load = MobileAds::Instance().TakeLoad(adUnitId);
  PostCallback(
      kSdk,
      [adUnitId, load, done = std::move(done)] {
        if (!load.filled) {
          done(nullptr, LoadAdError{3, "No fill.", "local.mobileads", load.response});
          return;
        }
        // The constructor is private, so std::make_shared could not reach it. The ad must be owned
        // by a shared_ptr because Impress relies on weak_from_this.
        done(std::shared_ptr<NativeOverlayAd>(new NativeOverlayAd(adUnitId, load)), std::nullopt);
      },
      load.delaySeconds);
}

void NativeOverlayAd::Record(const char* call, nlohmann::ordered_json args) const {
  // The ad unit id goes in first, so it leads the arguments of each recorded call.
  nlohmann::ordered_json all{{"adUnitId", adUnitId_}};
  for (auto& [key, value] : args.items()) all[key] = value;
  CallLog::Record(kSdk, call, std::move(all));
}

void NativeOverlayAd::RenderTemplate(const NativeTemplateStyle& style, AdPosition position) {
  // Recorded before Render checks destroyed_, so a call on a destroyed ad still appears in the log
  // though it changes nothing.
  Record("RenderNativeOverlayAd", {{"style", style.ToJson()}, {"position", AdPositionName(position)}});
  Render(style, PlaceOnScreen(TemplateSize(style.templateId), position));
}

void NativeOverlayAd::RenderTemplate(const NativeTemplateStyle& style, AdSize size, int x, int y) {
  Record("RenderNativeOverlayAd", {{"style", style.ToJson()}, {"size", {size.width, size.height}}, {"x", x}, {"y", y}});
  Render(style, PlaceOnScreen(size, x, y));
}

void NativeOverlayAd::Render(const NativeTemplateStyle& style, Rect screenRect) {
  if (destroyed_) return;
  rendered_ = true;
  screenRect_ = screenRect;
  style_ = style.ToJson();
  // An ad that is already showing is presented again with the new place and style. If Show came
  // before the first render, the ad appears here and makes its impression.
  Present();
  Impress();
}

void NativeOverlayAd::Show() {
  Record("ShowNativeOverlayAd");
  if (destroyed_) return;
  // Remembered even when nothing is rendered yet; Present and Impress then do nothing until Render
  // calls them again.
  showing_ = true;
  Present();
  Impress();
}

void NativeOverlayAd::Hide() {
  Record("HideNativeOverlayAd");
  if (destroyed_) return;
  showing_ = false;
  Present();
}

void NativeOverlayAd::Destroy() {
  Record("DestroyNativeOverlayAd");
  if (destroyed_) return;
  showing_ = false;
  // With showing_ cleared, Present takes its hiding branch, so the view goes away if the ad was
  // ever rendered.
  Present();
  destroyed_ = true;
}

void NativeOverlayAd::Present() {
  // Before the first render the presenter has been given no view of this ad, so there is nothing
  // to update or hide.
  if (!rendered_) return;
  if (IsShowing())
    AdViewPresenter::Current().Show({viewId_, AdViewKind::NativeOverlay, adUnitId_, screenRect_, false, style_});
  else AdViewPresenter::Current().Hide(viewId_);
}

void NativeOverlayAd::Impress() {
  if (!IsShowing() || impressed_) return;
  // Set before the callback is posted, so hiding and showing again in the meantime cannot queue a
  // second impression.
  impressed_ = true;
  // The posted callback holds only a weak reference, so it does not prolong the life of an ad its
  // owner has dropped. Hiding the ad before it runs does not cancel the events.
  std::weak_ptr<NativeOverlayAd> weak = weak_from_this();
  PostCallback(kSdk, [weak] {
    // The strong reference keeps the ad alive while its handlers run, even if one of them releases
    // the last other owner.
    std::shared_ptr<NativeOverlayAd> self = weak.lock();
    if (!self || self->destroyed_) return;
    self->onAdImpressionRecorded.Invoke();
    if (self->paid_) self->onAdPaid.Invoke(*self->paid_);
    if (!self->clicks_) return;
    self->onAdClicked.Invoke();
    self->onAdFullScreenContentOpened.Invoke();
    self->onAdFullScreenContentClosed.Invoke();
  });
}

}  // namespace engine::sdk
