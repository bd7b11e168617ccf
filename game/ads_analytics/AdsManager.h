// AdsManager: the one door for ads: gated interstitials, rewarded videos with a stored reward
// action, the return-to-app ad under a 200-frame block, the banner loop, and the counters and
// remote switches kept in the preferences store. Owns LEVEL, the completed-level counter.
#pragma once

#include <functional>
#include <string>

#include "engine/core/BoundEvent.h"
#include "engine/core/Routine.h"
#include "game/ads_analytics/IAds.h"
#include "game/ads_analytics/ICollapsibleBanner.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SingletonDontDestroy.h"

class AdsManager : public SingletonDontDestroy<AdsManager> {
  QUIMBEL_COMPONENT(AdsManager, engine::Script)
 public:
  void Fields(engine::FieldVisitor& v) override;

  void ShowInter(const std::string& where);  // gated; nothing when refused
  // The reward action runs once, if and when the reward is earned; no action keeps the stored one.
  void ShowVideo(std::function<void()> onRewarded, const std::string& rewardFor);
  bool ShowMrec();
  void HideMrec();
  void ShowBanner();
  void HideBanner();
  void ShowResumeAd();  // the adapter calls it on return from the background
  void InitMediation();
  void OnRewarded();
  void CoroutineBlockAdResume();  // no return ad for the next 200 frames
  void ShowAOA();
  void LoadAOA() {}  // does nothing

  bool LOADING_DONE() const { return LOADINGDONE; }
  void SetLOADING_DONE(bool value);  // true starts the banner loop
  bool HIEN_QC() const;
  void SetHIEN_QC(bool value);  // on stores 1, off deletes the key

  static int LEVEL();
  static void SetLEVEL(int value);
  static int ADS_INTERVAL();
  static void SetADS_INTERVAL(int value);
  static bool RESUME_ADS();
  static void SetRESUME_ADS(bool value);
  static bool RESUME_INTER();
  static void SetRESUME_INTER(bool value);
  static bool COLLAP_BANNER_ADMOB();
  static void SetCOLLAP_BANNER_ADMOB(bool value);
  static bool RESET_INTERVAL_BEFORE_REWARD();
  static void SetRESET_INTERVAL_BEFORE_REWARD(bool value);
  static int SESSION_TIME();
  static void SetSESSION_TIME(int value);
  static int NUMBER_INTER_SHOW();
  static void SetNUMBER_INTER_SHOW(int value);

  // Run-scoped statics: the play-clock time of the last interstitial, the adapter in use.
  static float& lastTimeShowInter();
  static IAds* adsMediation();
  static void SetAdsMediation(IAds* ads);
  // The collapsible banner used by the loop; the adapter's seam for tests.
  static ICollapsibleBanner* collapsibleBanner();
  static void SetCollapsibleBanner(ICollapsibleBanner* banner);

  engine::BoundEvent ShowTextNotiNoAdAvailable;  // raised with "" when no rewarded ad is ready
  bool blockResumeAd = false;
  bool hien_qc_default_false = false;
  std::string adWhere = "default";
  int timeBlockInterAdFirstSession = 30;
  bool LOADINGDONE = false;
  bool show_banner = false;
  std::string bannerHeldBack;  // why the banner loop last held the banner back, logged once per change

 protected:
  void Start() override;

 private:
  void ChoseMediation();
  bool CanShowInter() const;
  void Inter(const std::string& where);
  float timeCanShowInter() const;
  engine::Routine CorShowResumeAd();
  engine::Routine WaitAndFalseWasPauseByAds();
  engine::Routine CouroutineShowBanner();

  std::function<void()> onRewarded;
  engine::RoutineHandle corWaitAndUnBlockResumeAd;
  engine::RoutineHandle corWaitAndShowResumeAd;
};
