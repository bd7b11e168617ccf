// The collapsible banner.
#include "game/ads_analytics/AdMobBanner.h"

#include <algorithm>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Guid.h"
#include "engine/device/Settings.h"
#include "engine/io/Preferences.h"
#include "game/ads_analytics/AdmobRevenue.h"
#include "game/ads_analytics/AdsManager.h"

using engine::Preferences;
using engine::sdk::AdValue;
using engine::sdk::BannerView;

// Read from the preferences on each call, so a new value counts from the next request; a countdown
// already running keeps the time it was started with.
int AdMobBanner::TIME_RELOAD_COLLAP_AD() { return Preferences::GetInt("TIME_RELOAD_COLLAP_AD", 30); }
void AdMobBanner::SetTIME_RELOAD_COLLAP_AD(int value) {
  Preferences::SetInt("TIME_RELOAD_COLLAP_AD", value);
  Preferences::Save();
}
int AdMobBanner::COLLAP_INTERVAL_TIME() { return Preferences::GetInt("COLLAP_INTERVAL_TIME", 1); }
void AdMobBanner::SetCOLLAP_INTERVAL_TIME(int value) {
  Preferences::SetInt("COLLAP_INTERVAL_TIME", value);
  Preferences::Save();
}

void AdMobBanner::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("ANDROID_AD_UNIT_ID", ANDROID_AD_UNIT_ID);
  v.Field("IOS_AD_UNIT_ID", IOS_AD_UNIT_ID);
  v.Field("IsDebug", IsDebug);
  v.Field("_bannerPosition", _bannerPosition);
  v.Field("_bannerType", _bannerType);
}

void AdMobBanner::Awake() {
  if (ANDROID_AD_UNIT_ID.empty()) ANDROID_AD_UNIT_ID = engine::Settings::Text("/mobileAds/collapsibleBannerUnit");
  // The setting can switch debug on but cannot switch off a flag already set on the component.
  IsDebug = IsDebug || engine::Settings::Flag("/debug/collapsibleBanner");
}

// Seconds since the last accepted request. The field starts at the largest float, which a frame's
// time leaves unchanged, so the first manual request passes.
void AdMobBanner::Update() { _countdownTime += engine::Time::deltaTime(); }

void AdMobBanner::LoadAd(BANNER_TYPE type, bool isAutoReloadAds) { Request(type, isAutoReloadAds, true); }

void AdMobBanner::Request(BANNER_TYPE type, bool isAutoReloadAds, bool resetRetries) {
  // With an interval of 1, a manual request 0.4 seconds after the last is dropped and one at
  // exactly 1.0 goes through. Automatic requests skip this test.
  if (!isAutoReloadAds && _countdownTime < static_cast<float>(COLLAP_INTERVAL_TIME())) return;
  // The view is reused between requests, so a changed unit id, position or debug flag takes effect
  // only once DestroyBannerView has run.
  if (!_bannerView) CreateBannerView();
  engine::sdk::AdRequest request;
  if (type == BANNER_TYPE::NORMAL) {
    request.AddExtra("collapsible_request_id", engine::Guid::NewText());
  } else {
    request.AddExtra("collapsible", _bannerPosition == BANNER_POSITION::BOTTOM ? "bottom" : "top");
  }
  // Keeps a single countdown alive. This point is also reached from inside that coroutine, when
  // its time is up and it calls LoadAd.
  if (_countDownReloadAd.IsRunning()) StopCoroutine(_countDownReloadAd);
  _countdownTime = 0.0f;
  if (resetRetries) retryAttempt = 0;
  // Started before the load and whatever its outcome, so a reload stays due even if the load
  // fails.
  _countDownReloadAd = StartCoroutine(CountDownReloadAd(TIME_RELOAD_COLLAP_AD()));
  _bannerView->LoadAd(request);
}

// A retry keeps the failure count so that its delay keeps growing.
void AdMobBanner::ReloadCollap() { Request(_bannerType, true, false); }

void AdMobBanner::DestroyBannerView() {
  if (!_bannerView) return;
  _bannerView->Destroy();
  _bannerView.reset();
}

void AdMobBanner::CreateBannerView() {
  DestroyBannerView();
  _adUnitId =
      IsDebug ? engine::sdk::MobileAds::TestAdUnitId(engine::sdk::TestAdUnit::AdaptiveBanner) : ANDROID_AD_UNIT_ID;
  const auto size = engine::sdk::AdSize::AnchoredAdaptive(engine::sdk::AdSize::FullWidth);
  const auto position =
      _bannerPosition == BANNER_POSITION::TOP ? engine::sdk::AdPosition::Top : engine::sdk::AdPosition::Bottom;
  _bannerView = BannerView::Create(_adUnitId, size, position);
  _bannerView->onBannerAdLoadFailed.Add(this, [this](engine::sdk::LoadAdError error) {
    engine::Log::Error("Collapsible banner view failed to load an ad with error : " + error.ToString());
    ++retryAttempt;
    // The count is raised before the shift, so the waits are 2, 4 and then 8 seconds for each
    // further failure. A LoadAd call resets the count, and the waits begin at 2 again.
    Invoke([this] { ReloadCollap(); }, static_cast<float>(1 << std::min(3, retryAttempt)));
  });
  _bannerView->onAdPaid.Add(this, [this](AdValue value) {
    try {
      // LogAdImpression handles standard exceptions itself; the catch around it takes whatever
      // else is thrown.
      LogAdImpression(value);
    } catch (...) {  // revenue reports never reach the game
      engine::Log::Warning("Collapsible banner revenue report failed: {}", engine::CaughtText());
    }
  });
  _bannerView->onAdClicked.Add(this, [] {
    if (AdsManager* m = AdsManager::Instance()) m->CoroutineBlockAdResume();
  });
}

engine::Routine AdMobBanner::CountDownReloadAd(int time) {
  co_await engine::WaitForSeconds{static_cast<float>(time)};
  // Passes true to skip the hold-back, and asks for the collapsible type whatever _bannerType
  // says.
  LoadAd(BANNER_TYPE::COLLAPSIBLE, true);
}

void AdMobBanner::LogAdImpression(const AdValue& adValue) {
  try {
    // If the view is already gone, the empty response makes the report throw, which ends as the
    // warning below with nothing sent.
    ReportAdmobRevenue("collapsible_banner", _bannerView ? _bannerView->GetResponseInfo() : std::nullopt, adValue);
  } catch (const std::exception&) {
    engine::Log::Warning("Log ad collapsible impression fail!");
  }
}
