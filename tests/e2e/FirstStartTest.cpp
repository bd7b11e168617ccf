// A first start played through: the consent form holds game time until it is answered by a
// tap, the loading bar fills on game time, home plays its intro and the banner loop of the ads
// runs; the device language is taken and kept by the next start; served remote flags are
// applied, published and kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "GameRun.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/render/ConsentFormOverlay.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdPresenter.h"
#include "engine/sdk/CallLog.h"
#include "engine/sdk/Consent.h"
#include "engine/ui/Text.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/core/ABTestManager.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/RemoteValue.h"
#include "game/ui/GameManager.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LoadingPanel.h"

namespace {

using engine::sdk::AdFormat;
using engine::sdk::CallLog;
using engine::sdk::ConsentOutcome;

constexpr const char* kStartInVietnamese = "Lên sóng!";  // the start button's caption

class FirstStart : public e2e::GameRun {
 protected:
  void TearDown() override { unsetenv("LC_ALL"); }
  static LoadingPanel* Loading() { return engine::FindObjectOfType<LoadingPanel>(true); }
  static float BarFill() { return Loading()->imageLine->fillAmount(); }
  static std::string BannerUnit() { return engine::Settings::Text("/mediation/bannerUnit"); }
  static int BannerShows() {
    int n = 0;
    for (const auto& call : CallLog::Of("mediation"))
      n += call.call == "ShowView" && call.args.value("format", "") == engine::sdk::AdFormatName(AdFormat::Banner);
    return n;
  }
  static bool MediationStarted() {
    for (const std::string& name : CallLog::Names("mediation"))
      if (name == "Initialize") return true;
    return false;
  }
  void AnswerConsentThenLoadToHome(const std::string& choice, bool adsAllowed);
};

// Plays a first start whose consent form is answered with the named choice.
void FirstStart::AnswerConsentThenLoadToHome(const std::string& choice, bool adsAllowed) {
  engine::sdk::Consent::Instance().script.outcome = ConsentOutcome::AllowAds;  // consent is required
  engine::InstallConsentForm();
  StartGame();
  ASSERT_TRUE(FramesUntil([] { return engine::OverlayLayer::Current().modalShown(); }, 1.0f));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  const float time = engine::Time::time();
  const float fill = BarFill();
  harness.Seconds(5.0f);  // longer than the bar takes
  EXPECT_EQ(engine::Time::time(), time);
  EXPECT_EQ(BarFill(), fill);
  EXPECT_LT(fill, 0.5f);
  EXPECT_FALSE(HomeShown());
  EXPECT_FALSE(MediationStarted());

  engine::Vector2 at;
  for (const auto& c : engine::ConsentFormOverlay::Choices())
    if (c.label == choice) at = c.rect.center();
  WindowTap(at);
  ASSERT_TRUE(FramesUntil([] { return !engine::OverlayLayer::Current().modalShown(); }, 0.5f));
  ASSERT_TRUE(FramesUntil([] { return engine::Time::timeScale() == 1.0f; }, 0.5f));
  EXPECT_EQ(engine::sdk::Consent::Instance().CanRequestAds(), adsAllowed);
  EXPECT_EQ(MediationStarted(), adsAllowed);

  harness.Seconds(1.5f);
  EXPECT_GT(BarFill(), fill);
  EXPECT_LT(BarFill(), 1.0f);
  EXPECT_FALSE(HomeShown());
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 2.0f));
  EXPECT_FALSE(Loading()->gameObject().activeInHierarchy());
  EXPECT_TRUE(AdsManager::Instance()->LOADING_DONE());
  harness.Seconds(1.0f);  // the home intro
  engine::GameObject* start = engine::testing::UiDriver::Find("Canvas/HomePanel/Modes/StartBtn");
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(engine::testing::UiDriver::IsHitAt(*start, engine::testing::UiDriver::ScreenCenterOf(*start)));

  // The banner loop asks for the banner every 5 s of game time; it shows once the mediation
  // has made it, which a declined consent never lets happen.
  const int before = BannerShows();
  harness.Seconds(5.1f);
  EXPECT_EQ(BannerShows(), before + 1);
  harness.Seconds(5.0f);
  EXPECT_EQ(BannerShows(), before + 2);
  EXPECT_EQ(engine::sdk::AdMediation::Instance().IsViewShowing(AdFormat::Banner, BannerUnit()), adsAllowed);
}

TEST_F(FirstStart, AcceptedConsentStartsTheAdsAndTheBannerShows) { AnswerConsentThenLoadToHome("Accept", true); }

TEST_F(FirstStart, DeclinedConsentLeavesTheAdsOffButTheGameLoadsToHome) {
  AnswerConsentThenLoadToHome("Decline", false);
}

TEST_F(FirstStart, WithoutAFormToShowTheGameStartsAtOnceAndLoadsInItsOwnTime) {
  StartGame();  // the default outcome: consent not required
  harness.Seconds(1.0f);
  EXPECT_FALSE(engine::OverlayLayer::Current().modalShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(MediationStarted());
  EXPECT_FALSE(HomeShown());
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 2.5f));
  EXPECT_NEAR(engine::Time::time(), Loading()->timeLoading, 0.1f);
}

TEST_F(FirstStart, TheDeviceLanguageIsTakenOnceAndKeptByTheNextStart) {
  auto startCaption = [] {
    engine::GameObject* caption = engine::testing::UiDriver::Find("Canvas/HomePanel/Modes/StartBtn/Caption");
    return caption ? caption->GetComponent<engine::Text>()->text() : std::string();
  };
  setenv("LC_ALL", "vi_VN.UTF-8", 1);
  StartGame();
  harness.Seconds(0.5f);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Vietnamese");
  EXPECT_EQ(engine::Preferences::GetString(GameManager::LANGUAGE_KEY), "Vietnamese");
  EXPECT_EQ(engine::Preferences::GetInt(GameManager::FIRST_PLAY_GAME), 1);
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 4.0f));
  harness.Frames(2);  // the captions start
  EXPECT_EQ(startCaption(), kStartInVietnamese);

  setenv("LC_ALL", "en_US.UTF-8", 1);  // the device language changed in between
  RestartGame();
  harness.Seconds(0.5f);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Vietnamese");
  EXPECT_EQ(engine::Preferences::GetString(GameManager::LANGUAGE_KEY), "Vietnamese");
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 4.0f));
  harness.Frames(2);  // the captions start
  EXPECT_EQ(startCaption(), kStartInVietnamese);
}

TEST_F(FirstStart, ServedRemoteFlagsAreAppliedPublishedAndKeptUntilTheNextFetch) {
  int published = 0;
  auto countPublished = [&published] {
    Qo::Observer::Instance().AddObserver(
        ObserverTopic::OnFetchRemote,
        Qo::ObserverCallback::FromCallable(&published, [&](const std::any&) { ++published; }));
  };
  StartGame();
  countPublished();
  ASSERT_TRUE(FramesUntil([] { return RemoteValue::IsFetchValue(); }, 1.0f));
  EXPECT_EQ(published, 1);
  EXPECT_TRUE(ABTestManager::GO_MAKE_JELLY_FIRST());  // the shipped values
  EXPECT_TRUE(RemoteValue::ENABLE_BLIND_BOX());

  {
    std::ofstream(harness.dataDir() / "remote-config.json")
        << R"({"GO_MAKE_JELLY_FIRST": false, "ENABLE_BLIND_BOX": false, "ACTIVE_PARTIME_JOB_KEY": false})";
  }
  RestartGame();
  published = 0;
  countPublished();
  EXPECT_TRUE(ABTestManager::GO_MAKE_JELLY_FIRST()) << "stored by the last start until this one's fetch";
  EXPECT_FALSE(RemoteValue::IsFetchValue());
  ASSERT_TRUE(FramesUntil([] { return RemoteValue::IsFetchValue(); }, 1.0f));
  EXPECT_EQ(published, 1);
  EXPECT_FALSE(ABTestManager::GO_MAKE_JELLY_FIRST());
  EXPECT_FALSE(RemoteValue::ENABLE_BLIND_BOX());
  EXPECT_FALSE(RemoteValue::ACTIVE_PARTIME_JOB_POPUP());
  EXPECT_EQ(GameManager::Instance()->RewardSO()->name(), "GameReward-2");

  // The start button follows the served variant: the supermarket behind its door.
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 4.0f));
  harness.Seconds(1.0f);  // the home intro
  ASSERT_TRUE(ui.Click("Canvas/HomePanel/Modes/StartBtn"));
  harness.Seconds(1.0f);
  EXPECT_TRUE(Ui()->DoorPanel()->gameObject().activeSelf());
  EXPECT_FALSE(Ui()->PreCooking()->gameObject().activeSelf());

  std::filesystem::remove(harness.dataDir() / "remote-config.json");
  RestartGame();
  EXPECT_FALSE(ABTestManager::GO_MAKE_JELLY_FIRST()) << "the served value was stored";
}

}  // namespace
