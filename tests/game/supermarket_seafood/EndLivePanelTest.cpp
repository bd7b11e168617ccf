// The supermarket end screen on its prefab: what its opening records, the followers line, the
// bonus text, and the two ways to take the reward home.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/CallLog.h"
#include "engine/testing/Harness.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseAnalyticHandle.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/ads_analytics/sdk/LogSendService.h"
#include "game/core/DataCache.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/supermarket_seafood/EndLivePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/RandBonusBar.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;

// Each test gets a canvas with a UIManager, the coin and home prefabs, and the end screen itself,
// then opens the screen through UIManager as the game does. Results are read from three places:
// the panel's own labels and objects, the saved counters and coins, and the events and logs sent
// on the way.
class EndLivePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    canvas = GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<UIManager>();
    engine::InstantiatePrefab("Prefabs/UI/ClaimCoin", canvas);
    // Home starts hidden, so HomeShown() turning true later can only mean that a button of the end
    // screen led there.
    engine::InstantiatePrefab("Prefabs/UI/HomePanel", canvas)->SetActive(false);
    end = engine::InstantiatePrefab("Prefabs/Supermarket/EndLivePanel", canvas)->GetComponent<EndLivePanel>();
    // Every payment below is measured against these 500 coins: a plain reward of 150 must give
    // 650.
    UserData::Instance().SetCoin(500);
  }
  // The second of frames lets the opening run before a test looks at labels or presses a button.
  // The empty first argument means that no products are handed over.
  void Open(int coin, int followers) {
    UIManager::Instance()->ShowSupermarketEndLivePanel({}, coin, followers);
    h.Seconds(1.0f);
  }
  // The status of every level log sent so far, in order.
  static std::vector<std::string> LevelStatuses() {
    // Works on the text of the pending logs, so it depends on the exact way the status is written
    // there. Logs of other events are skipped, and the order of sending is kept.
    std::vector<std::string> statuses;
    for (const auto& log : Zelmar::ZelmarAnalytics::LogSendService::Instance().Pending()) {
      const std::string text = log->ToText();
      // In the log text the closing quote has a backslash before it. The marker is ten characters
      // long, so at + 10 is the first character of the value, and only that one character is kept.
      const size_t at = text.find("status$\\\":");
      if (text.find("z_sdk_level_data") != std::string::npos && at != std::string::npos)
        statuses.push_back(text.substr(at + 10, 1));
    }
    return statuses;
  }
  bool HomeShown() const { return UIManager::Instance()->Home()->gameObject().activeSelf(); }

  // Declared first, so the harness is built before the driver and destroyed after it.
  engine::testing::Harness h;
  engine::testing::UiDriver ui;
  GameObject* canvas = nullptr;
  EndLivePanel* end = nullptr;
};

// The first opening takes the supermarket level from 3 to 4 and clears both fail counters. The
// second raises the level again although it counts as a replay.
TEST_F(EndLivePanelTest, EachOpeningLogsThePassMovesTheCountersAndShowsTheReward) {
  GameTrackingEvent::SetSPMK_LEVEL(3);
  // These calls return references. Starting from values other than zero makes the zeros after the
  // opening proof of a reset.
  GameTrackingEvent::CountFailSpmk() = 2;
  DataCache::CountFailLevel() = 1;
  int ended = 0;
  // Registered before Open, because the event is sent during the opening and a later observer
  // would miss it.
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnSpmkEndLive,
                                       Qo::ObserverCallback::FromCallable(this, [&](const std::any&) { ++ended; }));
  Open(150, 12345);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(GameTrackingEvent::SPMK_LEVEL(), 4);
  EXPECT_EQ(GameTrackingEvent::CountFailSpmk(), 0);
  EXPECT_EQ(DataCache::CountFailLevel(), 0);
  // The default of -1 tells a key that was never written from a stored level of 0.
  EXPECT_EQ(engine::Preferences::GetInt(EndLivePanel::LAST_PASS_SPMK, -1), AdsManager::LEVEL());
  EXPECT_EQ(end->_coinTxt->text(), "150");
  EXPECT_EQ(end->_viewerTxt->text(), "+12.345 " + engine::Localization::Localize("L.followers"));
  EXPECT_TRUE(end->_bottom->gameObject().activeSelf());
  EXPECT_TRUE(end->_screenshoot->gameObject().activeSelf());

  // The level counter has not moved (analytics not ready): the next end is a replay.
  end->gameObject().SetActive(false);
  // The panel was hidden just before, so this call is a real second opening.
  Open(150, 10);
  EXPECT_EQ(LevelStatuses(), (std::vector<std::string>{"1", "2"}));  // Pass, then ReplayPass
  EXPECT_EQ(GameTrackingEvent::SPMK_LEVEL(), 5);
}

TEST_F(EndLivePanelTest, FollowersAreGroupedTheVietnameseWay) {
  // Dots part the digits in threes from the right: 1234567 becomes 1.234.567, while 999 gets no
  // dot and 0 keeps its plus sign.
  const std::pair<int, std::string> cases[] = {{0, "+0"}, {999, "+999"}, {12345, "+12.345"}, {1234567, "+1.234.567"}};
  for (const auto& [count, shown] : cases)
    EXPECT_EQ(EndLivePanel::FollowersText(count), shown + " " + engine::Localization::Localize("L.followers"));
}

// The plain reward turns 500 coins into 650 and reports exactly one finished stream, both checked
// right after the click. Going home may take longer and is waited for.
TEST_F(EndLivePanelTest, NoThanksPaysThePlainRewardAndGoesHome) {
  std::vector<std::map<std::string, std::string>> completed;
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnLivestreamComplete,
                                       Qo::ObserverCallback::FromCallable(this, [&](const std::any& a) {
                                         // any_cast needs exactly this map type; an event sent
                                         // with another payload type would throw here.
                                         completed.push_back(std::any_cast<std::map<std::string, std::string>>(a));
                                       }));
  Open(150, 10);
  ASSERT_TRUE(ui.Click(&end->_noThankBtn->gameObject()));
  EXPECT_EQ(UserData::Instance().GetCoin(), 650);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0].at("mode"), "Supermarket");
  ASSERT_TRUE(h.FramesUntil([&] { return HomeShown(); }, 5.0f));
  EXPECT_FALSE(end->gameObject().activeSelf());
  // The coin bar keeps its own number, so it is checked apart from the saved coins.
  EXPECT_EQ(end->_coinBarCtrl->CurrentCoin(), 650);
}

// Adds what the claim button needs on top of the base fixture: analytics that are ready and a
// mediation that can play a rewarded video. The base SetUp runs first, so the panel is already in
// place when the ads start.
class EndLiveClaimTest : public EndLivePanelTest {
 protected:
  void SetUp() override {
    EndLivePanelTest::SetUp();
    GameObject::Create("Analytics")
        ->AddComponent<FirebaseAnalyticHandle>()
        ->InitSdkFirebase(engine::sdk::DependencyStatus::Available);
    AdsManager* ads = AdsManager::Instance();
    h.Frame();
    ads->InitMediation();
    h.Frames(2);
    // The scripted video closes after no time at all, which keeps the claim well inside the 3
    // seconds the test waits.
    engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0;
  }
};

// Covers both halves of the bonus: the label shows the bar's multiplier times 150, and after the
// video that product is paid instead of the plain reward.
TEST_F(EndLiveClaimTest, ClaimPaysTheRewardTimesTheBarAfterTheVideo) {
  Open(150, 10);
  RandBonusBar* bar = end->_randBonus.Get();
  h.Seconds(0.3f);
  const float shownMultiplier = bar->GetCurrentBonus();
  EXPECT_EQ(end->_coinBonusTxt->text(), engine::NumberFormat::ToString(shownMultiplier * 150.0f));
  ASSERT_TRUE(ui.Click(&end->_claimBtn->gameObject()));
  // The coins change only once the video is over, so the test waits for any amount other than 500.
  ASSERT_TRUE(h.FramesUntil([&] { return UserData::Instance().GetCoin() != 500; }, 3.0f));
  // The bar is read again, since it may have moved on between the label check and the click. The
  // cast drops the fraction: a multiplier of 1.25 would pay 187, not 187.5.
  EXPECT_EQ(UserData::Instance().GetCoin(), 500 + static_cast<int>(bar->GetCurrentBonus() * 150.0f));
  ASSERT_TRUE(h.FramesUntil([&] { return HomeShown(); }, 5.0f));
}

// The video runs but earns nothing, so neither the coins nor the screen may change, and the other
// button must still work.
TEST_F(EndLiveClaimTest, ARefusedVideoLeavesTheScreenAsItWas) {
  engine::sdk::AdMediation::Instance().rewarded.script.rewardEarned = false;
  Open(150, 10);
  ASSERT_TRUE(ui.Click(&end->_claimBtn->gameObject()));
  // Two seconds give the video time to close, so a wrong payment or a wrong way home would show by
  // now.
  h.Seconds(2.0f);
  EXPECT_EQ(UserData::Instance().GetCoin(), 500);
  EXPECT_TRUE(end->gameObject().activeSelf());
  EXPECT_FALSE(HomeShown());
  ASSERT_TRUE(ui.Click(&end->_noThankBtn->gameObject()));  // the plain reward is still there
  EXPECT_EQ(UserData::Instance().GetCoin(), 650);
}

}  // namespace
