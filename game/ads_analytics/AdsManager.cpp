// The ad facade.
#include "game/ads_analytics/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "game/ads_analytics/AdMobBanner.h"
#include "game/ads_analytics/AppflyerTrackingEvent.h"
#include "game/ads_analytics/MaxMediationUtils.h"
#include "game/ads_analytics/sdk/ZLogKinds.h"

using engine::Preferences;
using Zelmar::ZelmarAnalytics::AdType;

namespace {
// Gates ad requests and hands those that pass to the current mediation adapter. ShowInter and
// ShowVideo raise blockResumeAd before the request, so that coming back from an ad does not set
// off the return ad of ShowResumeAd; the block ends after a frame countdown, or at once if the
// adapter reports that nothing was shown. A reward action waits in onRewarded until OnRewarded
// runs it. The banner is driven by a polling loop that SetLOADING_DONE starts. Counters and
// switches live in the preferences store, while the values in this struct last for one run.
struct Statics {
  float lastTimeShowInter = 0.0f;
  engine::Ref<IAds> adsMediation;
  ICollapsibleBanner* collapsible = nullptr;
  // Kept apart from the pointer so that a null banner can be set on purpose; collapsibleBanner()
  // then returns null instead of falling back to AdMobBanner, and its callers check for that.
  bool collapsibleSet = false;
};
Statics& statics() { return engine::RunLocal<Statics>(); }

void StoreInt(const char* key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}
// For switches whose getter asks only whether the key exists: true writes the key, false deletes
// it. The number is irrelevant to such a getter, so RESET_INTERVAL_BEFORE_REWARD stores 0 and
// still reads as on.
void StorePresence(const char* key, bool present, int value) {
  if (present) {
    Preferences::SetInt(key, value);
  } else {
    Preferences::DeleteKey(key);
  }
  Preferences::Save();
}
}  // namespace

void AdsManager::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("hien_qc_default_false", hien_qc_default_false);
  v.Field("adWhere", adWhere);
  v.Field("timeBlockInterAdFirstSession", timeBlockInterAdFirstSession);
  v.Field("ShowTextNotiNoAdAvailable", ShowTextNotiNoAdAvailable);
}

// ---- preference-backed properties ----

int AdsManager::LEVEL() { return Preferences::GetInt("LEVEL_GAME_CHAMPION", 0); }
void AdsManager::SetLEVEL(int value) { StoreInt("LEVEL_GAME_CHAMPION", value); }
int AdsManager::ADS_INTERVAL() { return Preferences::GetInt("ADS_INTERVAL", 25); }
void AdsManager::SetADS_INTERVAL(int value) { StoreInt("ADS_INTERVAL", value); }
bool AdsManager::RESUME_ADS() { return Preferences::GetInt("RESUME_ADS", 1) == 1; }
void AdsManager::SetRESUME_ADS(bool value) { StoreInt("RESUME_ADS", value ? 1 : 0); }
bool AdsManager::RESUME_INTER() { return Preferences::HasKey("RESUME_INTER"); }
void AdsManager::SetRESUME_INTER(bool value) { StorePresence("RESUME_INTER", value, 1); }
bool AdsManager::COLLAP_BANNER_ADMOB() { return Preferences::HasKey("COLLAP_BANNER_ADMOB"); }
void AdsManager::SetCOLLAP_BANNER_ADMOB(bool value) { StorePresence("COLLAP_BANNER_ADMOB", value, 1); }
bool AdsManager::RESET_INTERVAL_BEFORE_REWARD() { return Preferences::HasKey("RESET_INTERVAL_BEFORE_REWARD"); }
void AdsManager::SetRESET_INTERVAL_BEFORE_REWARD(bool value) {
  StorePresence("RESET_INTERVAL_BEFORE_REWARD", value, 0);
}
int AdsManager::SESSION_TIME() { return Preferences::GetInt("SESSION_TIME", 0); }
void AdsManager::SetSESSION_TIME(int value) { StoreInt("SESSION_TIME", value); }
int AdsManager::NUMBER_INTER_SHOW() { return Preferences::GetInt("NUMBER_INTER_SHOW", 0); }
void AdsManager::SetNUMBER_INTER_SHOW(int value) { StoreInt("NUMBER_INTER_SHOW", value); }

bool AdsManager::HIEN_QC() const { return Preferences::GetInt("HIEN_QC", hien_qc_default_false ? 0 : 1) == 1; }
void AdsManager::SetHIEN_QC(bool value) { StorePresence("HIEN_QC", value, 1); }

// Returns a reference, so Start and OnRewarded move the start of the interval by assigning to the
// call.
float& AdsManager::lastTimeShowInter() { return statics().lastTimeShowInter; }
IAds* AdsManager::adsMediation() { return statics().adsMediation.Get(); }
void AdsManager::SetAdsMediation(IAds* ads) { statics().adsMediation = ads; }

// The collapsible banner service unless one was set in its place.
ICollapsibleBanner* AdsManager::collapsibleBanner() {
  return statics().collapsibleSet ? statics().collapsible : AdMobBanner::Instance();
}
void AdsManager::SetCollapsibleBanner(ICollapsibleBanner* banner) {
  statics().collapsible = banner;
  statics().collapsibleSet = true;
}

// ---- start and gates ----

void AdsManager::Start() {
  const int interval = ADS_INTERVAL();
  // Shifts the start of the interval so that the first interstitial waits for the longer of the
  // two times. With an interval of 25 and a block of 30 the last show is set to 5, and 5 + 25
  // opens the gate at 30. With an interval of 40 nothing is shifted and the gate opens at 40.
  if (interval < timeBlockInterAdFirstSession)
    lastTimeShowInter() = static_cast<float>(timeBlockInterAdFirstSession - interval);
  ChoseMediation();
  // The first start ever makes this 1, the value ShowResumeAd takes as the first session.
  SetSESSION_TIME(SESSION_TIME() + 1);
}

void AdsManager::ChoseMediation() { SetAdsMediation(MaxMediationUtils::Instance()); }

// The interval is read from the preferences at each check, so a new value applies to a wait
// already under way. A last show at 100 with an interval of 25 opens the gate at exactly 125.
float AdsManager::timeCanShowInter() const { return lastTimeShowInter() + static_cast<float>(ADS_INTERVAL()); }

bool AdsManager::CanShowInter() const { return HIEN_QC() && engine::Time::time() >= timeCanShowInter(); }

void AdsManager::ShowInter(const std::string& where) {
  engine::Log::Info("Call show inter !");
  if (!CanShowInter()) return;
  engine::Log::Info("Call show inter pass !");
  // Comes before the request, so the block already stands when the ad takes the player away and
  // ShowResumeAd is called on the return.
  CoroutineBlockAdResume();
  Inter(where);
}

// Does not check the gate itself: ShowInter does so beforehand, and CorShowResumeAd calls this
// directly, so the return interstitial ignores the interval. Both tracking events go out before
// the adapter is looked up and therefore count requests, not shows.
void AdsManager::Inter(const std::string& where) {
  AppflyerTrackingEvent::SendEventShowInter();
  Zelmar::ZelmarAnalytics::ZAdLog(AdType::Interstitial, where, LEVEL()).Send();
  IAds* ads = adsMediation();
  if (!ads) return;
  // The adapter may answer after this manager is gone, so the callback holds a Ref and checks it
  // instead of using this.
  engine::Ref<AdsManager> self(this);
  ads->ShowInter(where, [self](bool shown) {
    AdsManager* m = self.Get();
    if (!m) return;
    if (!shown) {
      // Nothing covered the game, so the block is lifted now instead of at the end of its
      // countdown.
      m->blockResumeAd = false;
      return;
    }
    const int count = NUMBER_INTER_SHOW() + 1;
    SetNUMBER_INTER_SHOW(count);
    // The stored count goes on rising, but events stop after the 20th show: count 20 is still
    // reported, 21 is not.
    if (count <= 20) AppflyerTrackingEvent::SendEventInterXTime(count);
  });
}

// With ads off it returns before storing the action, so an action kept from an earlier call stays
// as it was. A show that fails does not clear the action either; it waits for the next reward or
// for a call that replaces it.
void AdsManager::ShowVideo(std::function<void()> action, const std::string& rewardFor) {
  if (!HIEN_QC()) return;
  if (action) onRewarded = std::move(action);
  CoroutineBlockAdResume();
  AppflyerTrackingEvent::SendEventShowReward();
  Zelmar::ZelmarAnalytics::ZAdLog(AdType::Reward, rewardFor, LEVEL()).Send();
  IAds* ads = adsMediation();
  if (!ads) return;
  engine::Ref<AdsManager> self(this);
  ads->ShowVideo(rewardFor, &ShowTextNotiNoAdAvailable, [self](bool shown) {
    if (AdsManager* m = self.Get(); m && !shown) m->blockResumeAd = false;
  });
}

void AdsManager::OnRewarded() {
  // With the switch on, the interstitial interval starts again at the reward. Rewarded at 100 with
  // an interval of 25, the player sees no gated interstitial before 125.
  if (RESET_INTERVAL_BEFORE_REWARD()) lastTimeShowInter() = engine::Time::time();
  if (onRewarded) {
    // The stored action is emptied before it runs, because the action may itself call ShowVideo
    // and store a new one; clearing afterwards would wipe that out. The explicit null is needed
    // since a moved-from std::function is left in an unspecified state.
    auto action = std::move(onRewarded);
    onRewarded = nullptr;
    action();
  }
  // Starts the countdown again, so the full 200 frames are counted from the reward and not from
  // the request.
  CoroutineBlockAdResume();
}

bool AdsManager::ShowMrec() {
  IAds* ads = adsMediation();
  return ads && ads->ShowMrec();
}

void AdsManager::HideMrec() {
  if (IAds* ads = adsMediation()) ads->HideMrec();
}

// Sets only the flag; the loop shows the banner at its next pass. HideBanner, by contrast, takes
// down both kinds of banner at once.
void AdsManager::ShowBanner() { show_banner = true; }

void AdsManager::HideBanner() {
  show_banner = false;
  if (ICollapsibleBanner* c = collapsibleBanner()) c->DestroyBannerView();
  if (IAds* ads = adsMediation()) ads->HideBanner();
}

void AdsManager::InitMediation() {
  if (IAds* ads = adsMediation()) ads->InitMediation([this] { CoroutineBlockAdResume(); });
}

// Goes straight to MaxMediationUtils, whatever adapter SetAdsMediation has put in place.
void AdsManager::ShowAOA() { MaxMediationUtils::Instance()->ShowAppOpenAdMax(); }

// ---- return ad and its block ----

void AdsManager::ShowResumeAd() {
  engine::Log::Info("call resume ad !");
  if (!LOADINGDONE || !HIEN_QC() || !RESUME_ADS()) return;
  // Spares a new player: in session 1 at level 0 there is no return ad, while either a second
  // session or one completed level is enough to allow it.
  if (SESSION_TIME() <= 1 && LEVEL() < 1) return;
  // A second return within the two-frame wait replaces the pending routine, so one ad is shown and
  // not two.
  if (corWaitAndShowResumeAd.IsRunning()) StopCoroutine(corWaitAndShowResumeAd);
  corWaitAndShowResumeAd = StartCoroutine(CorShowResumeAd());
}

engine::Routine AdsManager::CorShowResumeAd() {
  // The block is tested only after two frame ends, so one raised or lifted during those frames
  // still counts.
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForEndOfFrame{};
  if (blockResumeAd) co_return;
  engine::Log::Info(std::string("Resume ad show with INTER_RESUME = ") + (RESUME_INTER() ? "True" : "False"));
  if (RESUME_INTER()) {
    Inter("resume_ad");
  } else {
    ShowAOA();
  }
}

void AdsManager::CoroutineBlockAdResume() {
  blockResumeAd = true;
  // Without the stop, an older countdown would clear the block too early: a second call 150 frames
  // after the first would be left with 50 frames instead of 200.
  if (corWaitAndUnBlockResumeAd.IsRunning()) StopCoroutine(corWaitAndUnBlockResumeAd);
  corWaitAndUnBlockResumeAd = StartCoroutine(WaitAndFalseWasPauseByAds());
}

engine::Routine AdsManager::WaitAndFalseWasPauseByAds() {
  // Counted in frames, so the length in seconds follows the frame rate: about 3.3 seconds at 60
  // frames per second.
  for (int i = 0; i < 200; ++i) co_await engine::WaitForEndOfFrame{};
  blockResumeAd = false;
}

// ---- banner loop ----

void AdsManager::SetLOADING_DONE(bool value) {
  LOADINGDONE = value;
  if (!value) return;
  // Overrides an earlier HideBanner, so the loop begins with the banner wanted.
  show_banner = true;
  StartCoroutine(CouroutineShowBanner());
}

engine::Routine AdsManager::CouroutineShowBanner() {
  for (;;) {
    // The wait comes first, so the first banner appears about five seconds after loading. Switches
    // and adapter are read again on each pass, which is how a changed preference takes effect
    // without a restart.
    co_await engine::WaitForSeconds{5.0f};
    IAds* ads = adsMediation();
    // The first reason that applies wins, and an empty text means nothing holds the banner back.
    const char* heldBack = !HIEN_QC()              ? "ads are off (HIEN_QC)"
                           : !show_banner          ? "the banner is hidden (HideBanner)"
                           : COLLAP_BANNER_ADMOB() ? "the collapsible banner is shown instead (COLLAP_BANNER_ADMOB)"
                           : !ads                  ? "no ad mediation in the scene"
                                                   : "";
    // Compares the text with that of the last pass, so a lasting reason is logged once. The empty
    // text is stored without a log line, which lets the same reason be logged again if it returns
    // later.
    if (bannerHeldBack != heldBack) {
      bannerHeldBack = heldBack;
      if (*heldBack) engine::Log::Info(std::string("Banner held back: ") + heldBack);
    }
    if (!HIEN_QC() || !show_banner) continue;
    if (COLLAP_BANNER_ADMOB()) {
      if (ICollapsibleBanner* c = collapsibleBanner()) c->LoadAd(BANNER_TYPE::COLLAPSIBLE, true);
      // Takes the mediation banner down so that the two kinds are not on screen together.
      if (ads) ads->HideBanner();
    } else {
      engine::Log::Info("ShowBanner");
      if (ads) ads->ShowBanner();
    }
  }
}
