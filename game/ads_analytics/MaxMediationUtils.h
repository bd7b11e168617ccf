// MaxMediationUtils: IAds over the ad-mediation SDK: five formats, loads once the SDK is ready,
// reloads with exponential back-off, revenue to attribution, analytics and the publisher SDK,
// and the return-ad call on coming back from the background.
#pragma once

#include <memory>
#include <string>

#include "engine/sdk/AdTypes.h"
#include "engine/sdk/HeaderBidding.h"
#include "game/ads_analytics/IAds.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SingletonDontDestroy.h"

class MaxMediationUtils : public SingletonDontDestroy<MaxMediationUtils>, public IAds {
  QUIMBEL_COMPONENT(MaxMediationUtils, engine::Script)
 public:
  void Fields(engine::FieldVisitor& v) override;

  void InitMediation(std::function<void()> action) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowVideo(const std::string& placement, const engine::BoundEvent* noAd,
                 std::function<void(bool)> callback) override;
  void ShowInter(const std::string& placement, std::function<void(bool)> callback) override;
  bool ShowMrec() override;
  void HideMrec() override;

  void ShowAppOpenAdMax();  // nothing while the return ad is blocked; shows a ready ad, else loads
  void LoadInterstitial();
  void LoadRewardedAd();
  void DelayShowDebugger();

  const std::string& bannerAdUnitId() const { return bannerAdUnitIDAndroid; }
  const std::string& adInterUnitId() const { return interAdUnitIDAndroid; }
  const std::string& adRewardUnitId() const { return rewardAdUnitIDAndroid; }
  const std::string& AppOpenAdUnitId() const { return aoaAdUnitIDAndroid; }
  const std::string& mrecAdUnitId() const { return mrecAdUnitIDAndroid; }
  const std::string& appId() const { return appIdAPSAndroid; }
  const std::string& amazonBannerSlotId() const { return amazonBannerSlotIdAndroid; }

  int retryAttemptBanner = 0;
  int retryAttemptInter = 0;
  int retryAttempt = 0;
  std::string rewardFor;
  bool isDebug = false;
  // Empty ids are taken from the settings when the component wakes.
  std::string bannerAdUnitIDAndroid, interAdUnitIDAndroid, rewardAdUnitIDAndroid, aoaAdUnitIDAndroid,
      mrecAdUnitIDAndroid, appIdAPSAndroid, amazonBannerSlotIdAndroid;
  std::shared_ptr<engine::sdk::BannerBidRequest> bannerAdRequest;  // held until its answer

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnInitialized();
  void RequestBannerBid();
  void CreateBanner();
  void SubscribeInterstitial();
  void SubscribeRewarded();
  void SubscribeMrecAndAppOpen();
  void BackOffInterstitial();
  void BackOffRewarded();
  // Revenue of any format; a negative revenue is ignored.
  void OnRevenue(engine::sdk::AdFormat format, const engine::sdk::AdInfo& info);
};
