// The ad facade over the mediation adapter and the mediation stand-in: gates and counters,
// rewards, the return ad and its block, the banner loop, and the stored forms of the keys.
#include "AdsTestSupport.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/AdMediation.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/MaxMediationUtils.h"

namespace {

using adstest::AttributionEvents;
using engine::Preferences;
using engine::sdk::AdMediation;
using engine::sdk::CallLog;

// A scene listener of the no-ad notice.
class Notice : public engine::Script {
  QUIMBEL_COMPONENT(Notice, engine::Script)
 public:
  // Called through a binding by name. It keeps every text in order, so a test can check how many
  // notices came as well as what they said.
  void Show(std::string text) { texts.push_back(text); }
  std::vector<std::string> texts;
};

constexpr float kStep = 0.25f;  // exact binary frame steps keep the play clock exact

class AdFacade : public adstest::AdsFixture {
 protected:
  // The first frame has to come before InitMediation, since the adapter is chosen in it. The two
  // frames after it let the first ads load, so a test can show one straight away.
  void SetUp() override {
    AdsFixture::SetUp();
    ads = AdsManager::Instance();
    h.Frame(kStep);  // Start: session +1, adapter chosen
    ads->InitMediation();
    h.Frames(2, kStep);  // initialized, first loads answered
  }
  // The cast drops any part of a step, so 0.3 s would run a single frame. Arguments should be
  // multiples of kStep.
  void Wait(float seconds) { h.Frames(static_cast<int>(seconds / kStep), kStep); }
  // Looks for the gate's line anywhere in the log. A test that asks twice has to clear the log in
  // between, or the first pass counts again.
  bool Passed() const { return h_log().Contains(engine::LogLevel::Info, "Call show inter pass !"); }
  // log() is not callable on a const harness, and Passed() is const. The harness itself is not
  // const, so the cast only removes what the method added.
  engine::LogCapture& h_log() const { return const_cast<engine::testing::Harness&>(h).log(); }
  // Counts exact call names since the last CallLog::Clear(), so tests clear the log before the
  // step they measure.
  int Count(const char* sdk, const char* call) const {
    int n = 0;
    for (const auto& c : CallLog::Of(sdk)) n += c.call == call;
    return n;
  }
  AdsManager* ads = nullptr;
};

TEST_F(AdFacade, FirstSessionBlockAndIntervalOnEquality) {
  // Block 30 s, interval 25 s: the gate opens at 30 s of play clock, exactly.
  EXPECT_EQ(AdsManager::lastTimeShowInter(), 5.0f);
  EXPECT_EQ(AdsManager::SESSION_TIME(), 1);
  // At 29 the elapsed time is 24 and the gate holds. At 30 it is exactly 25 and the gate opens, so
  // the comparison has to include equality. This is why the clock is checked with an exact
  // ASSERT_EQ.
  Wait(29.0f - engine::Time::time());
  ads->ShowInter("click-decor");
  EXPECT_FALSE(Passed());
  Wait(30.0f - engine::Time::time());
  ASSERT_EQ(engine::Time::time(), 30.0f);
  CallLog::Clear();
  ads->ShowInter("click-decor");
  EXPECT_TRUE(Passed());
  EXPECT_EQ(AttributionEvents().front(), "af_inters_ad_eligible");
  EXPECT_EQ(AdsManager::NUMBER_INTER_SHOW(), 1);
}

TEST_F(AdFacade, IntervalRestartsOnDisplayNotOnRequest) {
  struct Case {
    bool filled;
    bool secondPasses;
  };
  // In the first round an ad is displayed and restarts the interval, so a request about ten
  // seconds later is held. In the second nothing is filled: the request passes the gate but
  // displays nothing, the last show time stays at -100, and the next request passes too.
  for (Case c : {Case{true, false}, Case{false, true}}) {
    // The accessor returns a reference, so the test can write to it. With -100 the 25 second
    // interval has run out at any play time.
    AdsManager::lastTimeShowInter() = -100.0f;
    AdMediation::Instance().interstitial.script.defaultFill = c.filled;
    // The fill setting is changed before this load so that the load is answered with it. Otherwise
    // the ad already loaded in SetUp could still be shown.
    AdMediation::Instance().interstitial.Load(MaxMediationUtils::Instance()->adInterUnitId());
    Wait(1.0f);
    ads->ShowInter("no-thank-gameplay");
    Wait(10.0f);
    h.log().Clear();
    ads->ShowInter("no-thank-gameplay");
    EXPECT_EQ(Passed(), c.secondPasses) << "filled " << c.filled;
    // The counter counts displays, not requests, so it stays 0 in the unfilled round although both
    // requests passed the gate.
    EXPECT_EQ(AdsManager::NUMBER_INTER_SHOW(), c.filled ? 1 : 0);
    Preferences::DeleteKey("NUMBER_INTER_SHOW");
    Wait(2.0f);
  }
}

TEST_F(AdFacade, EarnedRewardRestartsIntervalOnlyWithResetKey) {
  for (bool reset : {true, false}) {
    AdsManager::SetRESET_INTERVAL_BEFORE_REWARD(reset);
    AdsManager::lastTimeShowInter() = -100.0f;
    int rewarded = 0;
    ads->ShowVideo([&] { ++rewarded; }, "X2Coin");
    Wait(1.0f);  // watched to the end, closed
    ASSERT_EQ(rewarded, 1);
    h.log().Clear();
    ads->ShowInter("no-thank-gameplay");
    // With the key set, the reward moves the last show time to now, and an interstitial a second
    // later is refused. Without it the time is still -100 and the gate is open.
    EXPECT_EQ(Passed(), !reset) << "reset " << reset;
    Wait(2.0f);
  }
}

TEST_F(AdFacade, RewardActionRunsOnceOnlyWhenEarned) {
  int runs = 0;
  AdMediation::Instance().rewarded.script.rewardEarned = false;
  ads->ShowVideo([&] { ++runs; }, "BuyMold");
  Wait(1.0f);
  EXPECT_EQ(runs, 0);
  // The abandoned action stays stored; a request without an action uses it.
  AdMediation::Instance().rewarded.script.rewardEarned = true;
  Wait(3.0f);  // reloaded
  ads->ShowVideo(nullptr, "BuyMold");
  Wait(1.0f);
  EXPECT_EQ(runs, 1);
  // Running the action also uses it up, so a reward that arrives without a new request finds
  // nothing to run.
  ads->OnRewarded();  // a stray second reward runs nothing
  EXPECT_EQ(runs, 1);

  // HIEN_QC off: nothing at all happens.
  ads->SetHIEN_QC(false);
  ads->hien_qc_default_false = true;
  CallLog::Clear();
  ads->ShowVideo([&] { ++runs; }, "X2Coin");
  ads->ShowInter("click-decor");
  Wait(1.0f);
  EXPECT_EQ(runs, 1);
  // With ads off, not even the eligible event is sent, so the request ends before any tracking.
  for (const std::string& e : AttributionEvents()) EXPECT_EQ(e.find("eligible"), std::string::npos) << e;
  EXPECT_EQ(Count("mediation", "ShowREWARDED") + Count("mediation", "ShowINTER"), 0);
}

TEST_F(AdFacade, NoRewardedAdRaisesTheNoticeAndClearsTheBlock) {
  // Registered before the Bind below, which names the method by its string.
  engine::TypeRegistry::Register<Notice>().Bind("Show", &Notice::Show);
  auto* notice = engine::GameObject::Create("Toast")->AddComponent<Notice>();
  ads->ShowTextNotiNoAdAvailable.Bind(notice, "Show");
  AdMediation::Instance().rewarded.script.defaultFill = false;
  AdMediation::Instance().rewarded.Load(MaxMediationUtils::Instance()->adRewardUnitId());
  h.Frame(kStep);
  CallLog::Clear();
  ads->ShowVideo([] {}, "Gacha");
  EXPECT_EQ(notice->texts, std::vector<std::string>{""});
  // Without an ad on screen the block has nothing to cover. Left set, it would hold back the next
  // return ad.
  EXPECT_FALSE(ads->blockResumeAd);
  EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"af_rewarded_ad_eligible"});
}

TEST_F(AdFacade, TwentyFirstInterstitialSendsNoNumberedEvents) {
  // The two rounds take the counter from 19 to 20 and then 21. The ad is displayed both times, as
  // the counter shows, but only the round that reaches 20 sends the numbered and show events.
  AdsManager::SetNUMBER_INTER_SHOW(19);
  for (int expected : {20, 21}) {
    AdsManager::lastTimeShowInter() = -100.0f;
    CallLog::Clear();
    ads->ShowInter("no-thank-spmk");
    EXPECT_EQ(AdsManager::NUMBER_INTER_SHOW(), expected);
    const std::vector<std::string> events = AttributionEvents();
    if (expected == 20) {
      EXPECT_EQ(events,
                (std::vector<std::string>{"af_inters_ad_eligible", "af_inters_displayed_20_times", "af_inters_show"}));
    } else {
      EXPECT_EQ(events, std::vector<std::string>{"af_inters_ad_eligible"});
    }
    Wait(2.0f);
  }
}

TEST_F(AdFacade, ReturnAdConditions) {
  struct Case {
    int session;
    int level;
    bool loadingDone;
    bool resumeAds;
    bool shown;
  };
  const Case cases[] = {
      {1, 0, true, true, false},   // first run before the first completed level
      {1, 1, true, true, true},    // after it
      {2, 0, true, true, true},    // a later run
      {2, 1, false, true, false},  // loading not done
      {2, 1, true, false, false},  // RESUME_ADS off: the adapter does not call the facade
  };
  for (const Case& c : cases) {
    AdsManager::SetSESSION_TIME(c.session);
    AdsManager::SetLEVEL(c.level);
    AdsManager::SetRESUME_ADS(c.resumeAds);
    ads->LOADINGDONE = c.loadingDone;
    // The block is counted in frames, and 60 s at 0.25 s a frame is 240 of them, more than the 200
    // it lasts.
    Wait(60.0f);  // any block has run out
    h.log().Clear();
    CallLog::Clear();
    // Leaving and returning to the app, with no frame between. The return ad then has three frames
    // to appear.
    h.runtime().Pause();
    h.runtime().Resume();
    h.Frames(3, kStep);
    const bool shown = Count("mediation", "ShowAPPOPEN") == 1;
    EXPECT_EQ(shown, c.shown) << c.session << " " << c.level << " " << c.loadingDone << " " << c.resumeAds;
    EXPECT_EQ(h.log().Contains(engine::LogLevel::Info, "Resume ad show with INTER_RESUME = False"), c.shown);
    Wait(2.0f);
  }
}

TEST_F(AdFacade, BlockOf200FramesAndInterstitialReturnAd) {
  // From the second session on, the first-run condition on the completed level no longer applies,
  // so only the block can hold the ad back.
  AdsManager::SetSESSION_TIME(2);
  ads->LOADINGDONE = true;
  // Uses up three frames itself, which count towards the block, and counts both ad kinds, so it
  // also works once RESUME_INTER is on.
  auto returnAd = [&] {
    CallLog::Clear();
    h.runtime().Pause();
    h.runtime().Resume();
    h.Frames(3, kStep);
    return Count("mediation", "ShowAPPOPEN") + Count("mediation", "ShowINTER");
  };
  ads->CoroutineBlockAdResume();
  // Together with the three frames inside returnAd this makes 198, just short of 200.
  h.Frames(195, 1.0f / 60);
  EXPECT_EQ(returnAd(), 0);       // still blocked
  ads->CoroutineBlockAdResume();  // a new block restarts the count
  // If the first block were still counting, it would have ended two frames into these 150. Being
  // blocked here proves the restart, and the 50 frames after it complete the new 200 exactly.
  h.Frames(150, 1.0f / 60);
  EXPECT_TRUE(ads->blockResumeAd);
  h.Frames(50, 1.0f / 60);
  EXPECT_FALSE(ads->blockResumeAd);
  EXPECT_EQ(returnAd(), 1);

  // With RESUME_INTER the return ad is an ungated interstitial placed "resume_ad".
  AdsManager::SetRESUME_INTER(true);
  AdsManager::lastTimeShowInter() = engine::Time::time();  // the interval has not run out
  // Lets the ad before it finish, yet stays well within the 25 second interval, so a gated
  // interstitial would still be refused.
  Wait(2.0f);
  const int before = AdsManager::NUMBER_INTER_SHOW();
  EXPECT_EQ(returnAd(), 1);
  EXPECT_EQ(Count("mediation", "ShowINTER"), 1);
  // The return ad skips the gate but still counts as a displayed interstitial.
  EXPECT_EQ(AdsManager::NUMBER_INTER_SHOW(), before + 1);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "Resume ad show with INTER_RESUME = True"));
}

// Takes the place of the collapsible banner. Loads and destroys go into one list, so their order
// can be checked, and a load counts as "collapsible+auto" only if both the type and the reload
// flag are right.
class RecordingBanner : public ICollapsibleBanner {
 public:
  void LoadAd(BANNER_TYPE type, bool autoReload) override {
    loads.push_back(type == BANNER_TYPE::COLLAPSIBLE && autoReload ? "collapsible+auto" : "other");
  }
  void DestroyBannerView() override { loads.push_back("destroy"); }
  std::vector<std::string> loads;
};

TEST_F(AdFacade, BannerLoopEveryFiveScaledSeconds) {
  RecordingBanner collapsible;
  AdsManager::SetCollapsibleBanner(&collapsible);
  ads->SetLOADING_DONE(true);
  EXPECT_TRUE(ads->show_banner);
  CallLog::Clear();
  // 19 frames bring the loop to 4.75 s. The single frame after that reaches 5 s and shows the
  // first banner.
  Wait(4.75f);
  EXPECT_EQ(Count("mediation", "ShowView"), 0);
  Wait(0.25f);
  EXPECT_EQ(Count("mediation", "ShowView"), 1);
  // Frames go on, but they add nothing to scaled time, so the loop keeps its place. Back at scale
  // 1, five more seconds bring the second banner.
  engine::Time::SetTimeScale(0.0f);
  Wait(20.0f);
  EXPECT_EQ(Count("mediation", "ShowView"), 1);  // scaled time stands still
  engine::Time::SetTimeScale(1.0f);
  Wait(5.0f);
  EXPECT_EQ(Count("mediation", "ShowView"), 2);
  EXPECT_EQ(h.log().Texts(engine::LogLevel::Info).back(), "ShowBanner");

  AdsManager::SetCOLLAP_BANNER_ADMOB(true);
  CallLog::Clear();
  // Two rounds of the loop. Each loads the collapsible banner and hides the normal one in place of
  // showing it.
  Wait(10.0f);
  EXPECT_EQ(collapsible.loads, (std::vector<std::string>{"collapsible+auto", "collapsible+auto"}));
  EXPECT_EQ(Count("mediation", "HideView"), 2);
  EXPECT_EQ(Count("mediation", "ShowView"), 0);

  ads->HideBanner();
  Wait(10.0f);
  EXPECT_EQ(collapsible.loads.back(), "destroy");
  // Two loads and one destroy: no round in the ten seconds after HideBanner loaded anything again.
  EXPECT_EQ(collapsible.loads.size(), 3u);
  // The manager was given a pointer to a local object, so it has to be cleared before the test
  // returns. The checks above are all EXPECT, which do not leave early, so this line is reached
  // even after a failure.
  AdsManager::SetCollapsibleBanner(nullptr);
}

TEST_F(AdFacade, BannerHeldBackSaysWhyOncePerChange) {
  ads->SetLOADING_DONE(true);
  auto heldBack = [&] {
    std::vector<std::string> lines;
    for (const auto& t : h.log().Texts(engine::LogLevel::Info))
      if (t.rfind("Banner held back: ", 0) == 0) lines.push_back(t.substr(18));
    return lines;
  };
  struct Step {
    std::function<void()> set;
    const char* reason;  // nullptr: shown, nothing held back
  };
  // Each step works on the state left by the one before, so the order matters: the second undoes
  // the first and the fourth the third. The first writes 0 straight to the key, because
  // SetHIEN_QC(false) would delete it and the default would leave ads on.
  const std::vector<Step> steps{
      {[&] { Preferences::SetInt("HIEN_QC", 0); }, "ads are off (HIEN_QC)"},
      {[&] { ads->SetHIEN_QC(true); }, nullptr},
      {[&] { ads->HideBanner(); }, "the banner is hidden (HideBanner)"},
      {[&] { ads->ShowBanner(); }, nullptr},
      {[&] { AdsManager::SetCOLLAP_BANNER_ADMOB(true); },
       "the collapsible banner is shown instead (COLLAP_BANNER_ADMOB)"},
  };
  std::vector<std::string> expected;
  for (const Step& step : steps) {
    step.set();
    CallLog::Clear();
    Wait(15.0f);  // three rounds of the loop, one line at most
    if (step.reason) expected.push_back(step.reason);
    // The log is not cleared between steps, so the list has to match all the reasons so far, in
    // order. A line repeated in a later round of the loop would make it too long.
    EXPECT_EQ(heldBack(), expected);
    EXPECT_EQ(Count("mediation", "ShowView") > 0, step.reason == nullptr) << (step.reason ? step.reason : "shown");
  }
  AdsManager::SetCOLLAP_BANNER_ADMOB(false);
}

TEST_F(AdFacade, StoredFormsOfTheRemoteKeys) {
  // The accessors are static members, so plain function pointers can hold them. A storedOff of -1
  // means that switching off removes the key.
  struct Case {
    const char* key;
    void (*set)(bool);
    bool (*get)();
    int storedOn;  // -1: deleted when off, else the value stored when on
    int storedOff;
  };
  // RESET_INTERVAL_BEFORE_REWARD stores 0 when on, so for that key being present is what counts,
  // not the value. RESUME_ADS keeps an explicit 0 when off, because a missing key means on.
  const Case cases[] = {
      {"RESUME_ADS", AdsManager::SetRESUME_ADS, AdsManager::RESUME_ADS, 1, 0},
      {"RESUME_INTER", AdsManager::SetRESUME_INTER, AdsManager::RESUME_INTER, 1, -1},
      {"COLLAP_BANNER_ADMOB", AdsManager::SetCOLLAP_BANNER_ADMOB, AdsManager::COLLAP_BANNER_ADMOB, 1, -1},
      {"RESET_INTERVAL_BEFORE_REWARD", AdsManager::SetRESET_INTERVAL_BEFORE_REWARD,
       AdsManager::RESET_INTERVAL_BEFORE_REWARD, 0, -1},
  };
  for (const Case& c : cases) {
    c.set(true);
    EXPECT_TRUE(c.get()) << c.key;
    // The fallback of -7 is a value no case stores, so a missing key cannot pass for a stored 0 or
    // 1.
    EXPECT_EQ(Preferences::GetInt(c.key, -7), c.storedOn) << c.key;
    c.set(false);
    EXPECT_FALSE(c.get()) << c.key;
    EXPECT_EQ(Preferences::HasKey(c.key), c.storedOff != -1) << c.key;
    if (c.storedOff != -1) {
      EXPECT_EQ(Preferences::GetInt(c.key), c.storedOff) << c.key;
    }
  }
  Preferences::DeleteKey("RESUME_ADS");
  EXPECT_TRUE(AdsManager::RESUME_ADS());  // default on
  // HIEN_QC: on stores 1, off deletes, and the editor default applies again.
  ads->SetHIEN_QC(true);
  EXPECT_EQ(Preferences::GetInt("HIEN_QC"), 1);
  ads->SetHIEN_QC(false);
  EXPECT_FALSE(Preferences::HasKey("HIEN_QC"));
  EXPECT_TRUE(ads->HIEN_QC());
  // The key is gone by now, so changing only the default flips the answer. Without a stored value,
  // the field alone decides.
  ads->hien_qc_default_false = true;
  EXPECT_FALSE(ads->HIEN_QC());
  EXPECT_EQ(AdsManager::ADS_INTERVAL(), 25);
}

}  // namespace
