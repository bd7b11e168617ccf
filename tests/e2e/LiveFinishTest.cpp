// On the real scene: the live stream ends only once every copy is eaten, then rewards after its
// delay; the finished screen's two payouts with their analytics; the level-up dialog's list.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "GameRun.h"
#include "engine/io/Resources.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/CallLog.h"
#include "engine/ui/Text.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/FinishedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/LevelUpPanel.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"
#include "game/core/LevelUtils.h"
#include "game/core/MukbangItemData.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"

namespace {

// Fixture that starts the game on its real scene, waits for home and puts one finished jelly in
// DataCache. The tests then open the live stream or the finished screen directly through the
// UIManager instead of cooking first, and check the outcome in the panels, UserData, the observer
// topics and the SDK call log.
class LiveFinish : public e2e::GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    // Rewarded videos close by themselves after 0.2 s, well within the waits that follow a tap.
    engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2;
    StartGame();
    // A fatal failure here also keeps the test body from running, so no test works on a scene
    // without home.
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
    harness.Seconds(1.0f);
    std::vector<DecorItemSO*> items;
    for (const char* path : {"Plate/plate-white", "Mold/heart", "Jellywater/strawberry", "Topping1/cherry"})
      items.push_back(engine::Resources::Load<DecorItemSO>(std::string("SO/DecorItem/") + path));
    // The finish tests pass this same pair back to ShowFinishPanel.
    DataCache::LiveItem() = {MukbangItemData::GetItem("heart-strawberry"), items};
    DataCache::GameMode() = GamePlayMode::Jelly;
  }
  static GamePlayLivePanel* Live() { return Ui()->GamePlayLive(); }
  static FinishedPanel* Finished() { return Ui()->FinishedPanel(); }
  static bool Shown(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  // Consumes directly, without touches or frames, so whatever the last bite triggers synchronously
  // can be checked right after the call.
  static void EatAll(ItemMukbang* item) {
    while (!item->IsDone()) item->Consume();
  }
  // The analytics events logged since the call log was cleared, by name, in order.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const auto& call : engine::sdk::CallLog::Of("analytics"))
      if (call.call == "LogEvent") out.push_back(call.args.value("name", ""));
    return out;
  }
  // The parameters of the last event of that name, as name: value (null when there is none).
  static nlohmann::ordered_json EventParams(const std::string& name) {
    // Stays null until an event matches, and each match starts a new object, so the last one wins.
    // An event without parameters gives an empty object, not null.
    nlohmann::ordered_json out;
    for (const auto& call : engine::sdk::CallLog::Of("analytics")) {
      if (call.call != "LogEvent" || call.args.value("name", "") != name) continue;
      out = nlohmann::ordered_json::object();
      for (const auto& p : call.args["parameters"]) out[p["name"].get<std::string>()] = p["value"];
    }
    return out;
  }
};

TEST_F(LiveFinish, TheStreamEndsWhenTheLastCopyIsEatenAndRewardsAfterItsDelay) {
  // One entry per end-of-stream topic: the number of copies it carried, or 0 when the payload has
  // another type.
  std::vector<std::size_t> ends;
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnEndLiveGamePlay,
                                       Qo::ObserverCallback::FromCallable(&ends, [&](const std::any& a) {
                                         auto* copies = std::any_cast<std::vector<ItemMukbang*>>(&a);
                                         ends.push_back(copies ? copies->size() : 0);
                                       }));
  const int exp = UserData::Instance().GetExp();
  engine::sdk::CallLog::Clear();
  Ui()->ShowGamePlayLivePanel(GamePlayMode::Jelly);
  ASSERT_TRUE(FramesUntil([] { return Shown(Live()); }, 3.0f));
  ASSERT_EQ(Live()->MukbangItems().size(), 2u);
  EXPECT_EQ(EventParams("jelly_track")["jelly_step"], "08");
  // A copy of the list, not a reference: the second stream fills the panel's list anew, and these
  // refs are how the test sees that the old copies are gone.
  std::vector<engine::Ref<ItemMukbang>> first = Live()->MukbangItems();

  EatAll(first[0].Get());
  // Longer than the 1 s reward delay, so an end wrongly started by the first copy would have time
  // to show.
  harness.Seconds(2.0f);
  EXPECT_FALSE(Live()->_overlay->raycastTarget());  // the other copy still takes touches
  EXPECT_TRUE(ends.empty());
  EatAll(first[1].Get());
  // No frame has run since the last bite: the overlay, the topic and the analytics event must all
  // come from that bite itself.
  EXPECT_TRUE(Live()->_overlay->raycastTarget());
  // The braces make a list with the single value 2: one topic, carrying both copies.
  EXPECT_EQ(ends, std::vector<std::size_t>{2});
  EXPECT_EQ(EventParams("jelly_track")["jelly_step"], "09");
  EXPECT_EQ(Events().back(), "jelly_track");
  // The clock stands at 0.9 s after the last bite, just short of the delay; the next wait takes it
  // to 1.1 s.
  harness.Seconds(0.9f);
  EXPECT_FALSE(Shown(Finished()));
  EXPECT_EQ(UserData::Instance().GetExp(), exp);
  harness.Seconds(0.2f);  // the delay of 1 s is over
  EXPECT_TRUE(Shown(Finished()));
  EXPECT_EQ(UserData::Instance().GetExp(), exp + 50);
  EXPECT_EQ(Finished()->Coin(), 100);

  // A second stream starts from fresh copies; the first stream's are gone.
  Ui()->ShowGamePlayLivePanel(GamePlayMode::Jelly);
  // Waiting for the count alone could be met by the eaten copies of the first stream, so the first
  // copy must also be uneaten.
  ASSERT_TRUE(
      FramesUntil([] { return Live()->MukbangItems().size() == 2 && !Live()->MukbangItems()[0]->IsDone(); }, 3.0f));
  EXPECT_FALSE(first[0]);
  EXPECT_FALSE(first[1]);
  EXPECT_FALSE(Live()->_overlay->raycastTarget());
}

TEST_F(LiveFinish, BothButtonsPayLogAndGoHomeAndARefusedVideoPaysNothing) {
  // The claim pays 25 * 1.5 = 37.5 with the fraction dropped, so 37, while the screen still shows
  // 37.5. Without the claim the plain 25 is paid.
  struct Case {
    bool claim;
    bool videoWatched;
    int paid;  // of a reward of 25 at a bonus of 1.5
    const char* source;
  } cases[] = {{true, false, 0, ""}, {true, true, 37, "live-gameplay-x2"}, {false, true, 25, "live-gameplay"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.claim ? "claim" : "no thanks") + (c.videoWatched ? "" : ", video refused"));
    engine::sdk::AdMediation::Instance().rewarded.script.rewardEarned = c.videoWatched;
    std::vector<std::string> completes;
    Qo::Observer::Instance().AddObserver(ObserverTopic::OnLivestreamComplete,
                                         Qo::ObserverCallback::FromCallable(&completes, [&](const std::any& a) {
                                           auto* data = std::any_cast<std::map<std::string, std::string>>(&a);
                                           completes.push_back(data ? data->at("mode") : "?");
                                         }));
    // Both counters are read beforehand: the level has risen once the screen is shown, even if the
    // video is then refused, while the step is checked only after a payout.
    const int level = GameTrackingEvent::GAME_PLAY_LEVEL();
    const int step = GameTrackingEvent::CountMakeJellyStep();
    ASSERT_FALSE(Shown(Finished()));
    engine::sdk::CallLog::Clear();
    // With a single bonus to draw from, the random pick is certain to be 1.5.
    Finished()->_randBonus->_bonuses = {1.5f};
    Ui()->ShowFinishPanel(DataCache::LiveItem().first, DataCache::LiveItem().second, 25);
    harness.Seconds(1.0f);
    EXPECT_EQ(Finished()->_coinBonusTxt->text(), "37.5");
    EXPECT_EQ(Finished()->_coinTxt->text(), "25");
    const std::vector<std::string> enable = Events();
    // Stops here if fewer events came, since the checks below index up to the fifth.
    ASSERT_GE(enable.size(), 5u);
    EXPECT_EQ(enable[1], "level_complete");
    EXPECT_EQ(enable[2], "level_fail");  // sent on every finish, as the counters stand
    EXPECT_EQ(enable[3], "gameplay");
    EXPECT_EQ(enable[4], "gameplay");
    EXPECT_EQ(enable[0].rfind("checkpoint_", 0), 0u);
    EXPECT_EQ(GameTrackingEvent::GAME_PLAY_LEVEL(), level + 1);

    // Read after the screen has opened, so the difference holds only what the button paid.
    const int coins = UserData::Instance().GetCoin();
    ASSERT_TRUE(ui.Click(c.claim ? &Finished()->_claimBtn->gameObject() : &Finished()->_noThankBtn->gameObject()));
    harness.Seconds(3.0f);
    EXPECT_EQ(UserData::Instance().GetCoin(), coins + c.paid);
    if (c.paid == 0) {  // nothing happened: no topic, still on the result
      EXPECT_TRUE(completes.empty());
      EXPECT_TRUE(Shown(Finished()));
      // A refused claim leaves the result open, so the test goes home itself; the next case
      // requires the finished screen to be hidden.
      Ui()->ShowHomePanel();
      ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 3.0f));
      harness.Seconds(1.0f);
      continue;
    }
    EXPECT_EQ(completes, std::vector<std::string>{"MakeJelly"});
    EXPECT_EQ(EventParams("earn_virtual_currency")["item_name"], c.source);
    bool interAsked = false;
    for (const auto& call : engine::sdk::CallLog::Of("mediation"))
      interAsked |= call.args.value("placement", "") == FinishedPanel::kNoThanksPlacement;
    // Either trace counts as the interstitial being asked for: a mediation call with the
    // placement, or the log line.
    if (!c.claim) {
      EXPECT_TRUE(interAsked || harness.log().Contains(engine::LogLevel::Info, "Call show inter !"));
    }
    // The event carries the step from before the payout: with a counter of 3 it is
    // jelly_done_step_3, and the counter then reads 4.
    const std::string stepEvent = "jelly_done_step_" + std::to_string(step);
    EXPECT_EQ(EventParams(stepEvent).is_null(), false) << stepEvent;
    EXPECT_EQ(GameTrackingEvent::CountMakeJellyStep(), step + 1);
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 3.0f));
    harness.Seconds(1.0f);
    EXPECT_FALSE(Shown(Finished()));
  }
}

TEST_F(LiveFinish, TheLevelUpDialogListsTheItemsOfExactlyTheNewLevel) {
  // The first level from 2 to 39 that unlocks nothing; -1 means none was found, and the assertion
  // stops the test.
  int empty = -1;
  for (int level = 2; level < 40 && empty < 0; ++level)
    if (DecorItemData::GetDecorItemsByLevel(level).empty()) empty = level;
  ASSERT_GT(empty, 0);
  struct Case {
    int level;
    std::size_t items;
  } cases[] = {{1, DecorItemData::GetDecorItemsByLevel(1).size()}, {empty, 0}};
  ASSERT_GT(cases[0].items, 0u);
  LevelUpPanel* dialog = Ui()->LevelUpPanel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    auto range = LevelUtils::GetRangeExp(LevelUtils::UserType, c.level);
    ASSERT_TRUE(range.has_value());
    // The lowest experience of the level, which puts the user exactly on it.
    UserData::Instance().SetExp(range->first);
    ASSERT_EQ(LevelUtils::GetUserLevel(), c.level);
    // Raised by hand because the experience was set directly. Showing the result must lower it
    // again, so the second result below opens no dialog.
    DataCache::IsLevelUp() = true;
    Ui()->ShowFinishPanel(DataCache::LiveItem().first, DataCache::LiveItem().second, 25);
    harness.Seconds(0.6f);
    EXPECT_TRUE(Shown(dialog));
    EXPECT_FALSE(DataCache::IsLevelUp());
    EXPECT_EQ(dialog->_levelTxt->text(), "Level " + std::to_string(c.level));
    EXPECT_EQ(dialog->_holder->gameObject().activeSelf(), c.items > 0);
    EXPECT_EQ(dialog->_newUnlockTxt->gameObject().activeSelf(), c.items > 0);
    EXPECT_EQ(static_cast<std::size_t>(dialog->_holder->gameObject().childCount()), c.items);
    ASSERT_TRUE(ui.Click("Canvas/LevelUpPanel/Popup/HideBtn"));
    harness.Seconds(0.8f);
    EXPECT_FALSE(Shown(dialog));
    // The next result without a level gained shows no dialog.
    Ui()->ShowFinishPanel(DataCache::LiveItem().first, DataCache::LiveItem().second, 25);
    harness.Seconds(0.6f);
    EXPECT_FALSE(Shown(dialog));
  }
}

}  // namespace
