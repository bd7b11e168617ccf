// AdMobBanner: the collapsible banner of the mobile ads SDK: loads on request with a hold-back
// between manual requests, reloads itself after a remote-configured time, retries failed loads
// with a growing delay and reports paid impressions to analytics and attribution.
#pragma once

#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/sdk/BannerView.h"
#include "game/ads_analytics/ICollapsibleBanner.h"
#include "game/core/SingletonDontDestroy.h"

class AdMobBanner : public SingletonDontDestroy<AdMobBanner>, public ICollapsibleBanner {
  QUIMBEL_COMPONENT(AdMobBanner, engine::Script)
 public:
  void Fields(engine::FieldVisitor& v) override;

  static int TIME_RELOAD_COLLAP_AD();  // seconds after a request until the self-reload; 30
  static void SetTIME_RELOAD_COLLAP_AD(int value);
  static int COLLAP_INTERVAL_TIME();  // minimum seconds between manual requests; 1
  static void SetCOLLAP_INTERVAL_TIME(int value);

  // A new banner request; a manual one within COLLAP_INTERVAL_TIME of the last request is dropped.
  void LoadAd(BANNER_TYPE type, bool isAutoReloadAds) override;
  void DestroyBannerView() override;

  engine::sdk::BannerView* bannerView() const { return _bannerView.get(); }
  const std::string& adUnitId() const { return _adUnitId; }
  float countdownTime() const { return _countdownTime; }

  // Empty id and an unset debug switch are taken from the settings when the component wakes.
  std::string ANDROID_AD_UNIT_ID, IOS_AD_UNIT_ID;
  bool IsDebug = false;
  BANNER_POSITION _bannerPosition = BANNER_POSITION::BOTTOM;
  BANNER_TYPE _bannerType = BANNER_TYPE::COLLAPSIBLE;
  int retryAttempt = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Request(BANNER_TYPE type, bool isAutoReloadAds, bool resetRetries);
  void ReloadCollap();
  void CreateBannerView();
  engine::Routine CountDownReloadAd(int time);
  void LogAdImpression(const engine::sdk::AdValue& adValue);

  std::string _adUnitId;
  std::shared_ptr<engine::sdk::BannerView> _bannerView;
  engine::RoutineHandle _countDownReloadAd;
  float _countdownTime = 3.4028235e38f;
};
