// The conditioned medium-rectangle banner.
#include "game/ads_analytics/MrecBanner.h"

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "game/ads_analytics/AdmobRevenue.h"
#include "game/ads_analytics/AdsManager.h"

using engine::sdk::AdSize;
using engine::sdk::BannerView;

// Keeps at most one banner view and reuses it from load to load. A load asks the condition found
// at wake, creates and subscribes a view when none is held, then requests an ad on it. The view's
// events come back here: a paid impression goes to the revenue report, and a click blocks the
// return ad through AdsManager.
void MrecBanner::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("ANDROID_AD_UNIT_ID", ANDROID_AD_UNIT_ID);
  v.Field("IOS_AD_UNIT_ID", IOS_AD_UNIT_ID);
  v.Field("IsDebug", IsDebug);
}

void MrecBanner::Awake() {
  engine::KeepAcrossScenes(&gameObject());
  // Without a condition component the pointer stays null, and both LoadAd forms then skip the
  // check and load.
  _adsCondition = gameObject().GetComponent<IAdsCondition>();
  if (ANDROID_AD_UNIT_ID.empty()) ANDROID_AD_UNIT_ID = engine::Settings::Text("/mobileAds/mrecBannerUnit");
  // Either source can switch debug on; a false setting does not clear a flag already set on the
  // component.
  IsDebug = IsDebug || engine::Settings::Flag("/debug/mrecBanner");
}

bool MrecBanner::LoadAd(engine::sdk::AdPosition position) {
  if (_adsCondition && !_adsCondition->IsSuitable()) return false;
  // The position counts only when a view is created. A held view stays where it is, so moving the
  // banner takes DestroyBannerView first.
  if (!_bannerView) CreateBannerView(position);
  _bannerView->LoadAd(engine::sdk::AdRequest{});
  return true;
}

void MrecBanner::LoadAd(int x, int y) {
  if (_adsCondition && !_adsCondition->IsSuitable()) return;
  if (!_bannerView) CreateBannerView(x, y);
  _bannerView->LoadAd(engine::sdk::AdRequest{});
}

void MrecBanner::DestroyBannerView() {
  if (!_bannerView) return;
  _bannerView->Destroy();
  // Clearing the pointer is what makes the next LoadAd build a new view.
  _bannerView.reset();
}

void MrecBanner::CreateBannerView(engine::sdk::AdPosition position) {
  DestroyBannerView();
  // The unit is picked once per view, so a change of IsDebug shows only after the view has been
  // destroyed and created again.
  _adUnitId = IsDebug ? engine::sdk::MobileAds::TestAdUnitId(engine::sdk::TestAdUnit::Banner) : ANDROID_AD_UNIT_ID;
  _bannerView = BannerView::Create(_adUnitId, AdSize::MediumRectangle(), position);
  Subscribe();
}

void MrecBanner::CreateBannerView(int x, int y) {
  DestroyBannerView();
  _adUnitId = IsDebug ? engine::sdk::MobileAds::TestAdUnitId(engine::sdk::TestAdUnit::Banner) : ANDROID_AD_UNIT_ID;
  _bannerView = BannerView::Create(_adUnitId, AdSize::MediumRectangle(), x, y);
  Subscribe();
}

// Needs _bannerView already set, and runs once for each new view, because the handlers belong to
// the view and not to this component.
void MrecBanner::Subscribe() {
  _bannerView->onBannerAdLoadFailed.Add(this, [](engine::sdk::LoadAdError error) {
    engine::Log::Error("Mrec banner view failed to load an ad with error : " + error.ToString());
  });
  _bannerView->onAdPaid.Add(this, [this](engine::sdk::AdValue value) {
    try {
      LogAdImpression(value);
    } catch (...) {  // revenue reports never reach the game
      engine::Log::Warning("Mrec banner revenue report failed: {}", engine::CaughtText());
    }
  });
  _bannerView->onAdClicked.Add(this, [] {
    if (AdsManager* m = AdsManager::Instance()) m->CoroutineBlockAdResume();
  });
}

void MrecBanner::LogAdImpression(const engine::sdk::AdValue& adValue) {
  // Standard exceptions end here; anything else thrown goes on to the catch-all in the paid
  // handler.
  try {
    ReportAdmobRevenue("mrec_banner", _bannerView ? _bannerView->GetResponseInfo() : std::nullopt, adValue);
  } catch (const std::exception&) {
    engine::Log::Warning("Log ad mrec impression fail!");
  }
}
