// The native overlay ad.
#include "game/ads_analytics/NativeAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/device/Settings.h"
#include "engine/sdk/MobileAds.h"

namespace Log = engine::Log;
using engine::sdk::NativeOverlayAd;

// Chains SDK start, load and result: waking initialises the SDK, its answer calls LoadAd, and
// OnLoaded keeps the ad that arrives. Rendering, showing, hiding and destroying all work on that
// held ad. They do nothing while there is none, so a call made before a load has succeeded is
// dropped, not queued.
void NativeAdsManager::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_adUnitId", _adUnitId);
}

void NativeAdsManager::Awake() {
  if (_adUnitId.empty()) _adUnitId = engine::Settings::Text("/mobileAds/nativeOverlayUnit");
  // The callback holds a Ref instead of a bare pointer, because the answer may come after this
  // component is gone; Get() is then null and the load is skipped.
  engine::Ref<NativeAdsManager> self(this);
  engine::sdk::MobileAds::Instance().Initialize([self](const engine::sdk::InitializationStatus&) {
    NativeAdsManager* m = self.Get();
    if (!m) return;
    Log::Info("init mobile ads");
    m->LoadAd();
  });
}

void NativeAdsManager::LoadAd() {
  // The old ad goes before the new request starts, so nothing can be shown until OnLoaded stores
  // the next one, and a failed load leaves the manager empty.
  if (_nativeOverlayAd) DestroyAd();
  Log::Info("Loading native overlay ad.");
  engine::sdk::NativeAdOptions options;
  options.mediaAspectRatio = engine::sdk::MediaAspectRatio::Any;
  options.adChoicesPlacement = engine::sdk::AdChoicesPlacement::TopRight;
  engine::Ref<NativeAdsManager> self(this);
  NativeOverlayAd::Load(_adUnitId, engine::sdk::AdRequest{}, options, [self](auto ad, auto error) {
    if (NativeAdsManager* m = self.Get()) m->OnLoaded(std::move(ad), std::move(error));
  });
}

// Stores the ad only when there is no error and the pointer is set. Both failure paths return
// before touching _nativeOverlayAd, and another attempt needs a new LoadAd call.
void NativeAdsManager::OnLoaded(std::shared_ptr<NativeOverlayAd> ad, std::optional<engine::sdk::LoadAdError> error) {
  if (error) {
    Log::Error("Native Overlay ad failed to load an ad  with error: " + error->ToString());
    return;
  }
  if (!ad) {
    Log::Error("Unexpected error: Native Overlay ad load event  fired with null ad and null error.");
    return;
  }
  Log::Info("Native Overlay ad loaded with response : " + ad->GetResponseInfo().ToString());
  _nativeOverlayAd = ad;
  // These handlers only write to the log. None changes the held ad, so it stays available to
  // ShowAd after its full-screen content closes.
  ad->onAdPaid.Add(this, [](engine::sdk::AdValue) { Log::Info("OnAdPaid"); });
  ad->onAdClicked.Add(this, [] { Log::Info("OnAdClicked"); });
  ad->onAdImpressionRecorded.Add(this, [] { Log::Info("OnAdImpressionRecorded"); });
  ad->onAdFullScreenContentOpened.Add(this, [] { Log::Info("OnAdFullScreenContentOpened"); });
  ad->onAdFullScreenContentClosed.Add(this, [] { Log::Info("OnAdFullScreenContentClosed"); });
}

// The style is built afresh on each call. Only the template, the main background and the
// call-to-action text are set; the other style members keep their defaults.
void NativeAdsManager::RenderAd() {
  if (!_nativeOverlayAd) return;
  Log::Info("Rendering Native Overlay ad.");
  engine::sdk::NativeTemplateStyle style;
  style.templateId = "small";
  style.mainBackgroundColor = engine::Color(1, 0, 0, 1);
  engine::sdk::NativeTemplateTextStyle cta;
  cta.backgroundColor = engine::Color(0, 1, 0, 1);
  cta.textColor = engine::Color(1, 1, 1, 1);
  cta.fontSize = 9;
  cta.style = engine::sdk::NativeTemplateFontStyle::Bold;
  style.callToActionText = cta;
  _nativeOverlayAd->RenderTemplate(style, engine::sdk::AdPosition::TopRight);
}

void NativeAdsManager::ShowAd() {
  if (!_nativeOverlayAd) return;
  Log::Info("Showing Native Overlay ad.");
  _nativeOverlayAd->Show();
}

void NativeAdsManager::HideAd() {
  if (!_nativeOverlayAd) return;
  Log::Info("Hiding Native Overlay ad.");
  _nativeOverlayAd->Hide();
}

void NativeAdsManager::DestroyAd() {
  if (!_nativeOverlayAd) return;
  Log::Info("Destroying native overlay ad.");
  _nativeOverlayAd->Destroy();
  // The reset makes the null checks in the other methods treat the ad as gone; without it they
  // would call into a destroyed ad.
  _nativeOverlayAd.reset();
}
