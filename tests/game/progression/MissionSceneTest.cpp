// Daily missions on the real scene: the handles raise progress from the topics the modes publish
// (the level gate, coins, jelly and gelato streams, the part-time targets, supermarket rules),
// complete with a save and a notice, and the mission dialog lists, skips by video, goes to a mode
// and claims the day's reward, kept across a restart.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/CallLog.h"
#include "engine/testing/Harness.h"
#include "engine/text/DateTime.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/core/DataCache.h"
#include "game/core/JsonDataService.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/SupermarketItemData.h"
#include "game/core/UserData.h"
#include "game/progression/BaseMissionHandle.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/DailyMissionPopup.h"
#include "game/progression/ItemDecorManager.h"
#include "game/progression/MakeJellyMissionHandle.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/progression/SupermarketMissionHandle.h"
#include "game/progression/UnlockModeCtrl.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIManager.h"

namespace {

constexpr const char* kMissionBtn = "Canvas/HomePanel/Buttons/DailyMissionBtn";
constexpr const char* kClaimBtn = "Canvas/DailyMissionPopup/Popup/ClaimBtn";
constexpr const char* kRows = "Canvas/DailyMissionPopup/Popup/Rows";

// Each test saves a mission set before the scene loads, then publishes topics or taps the dialog.
// Checks compare two views of the same set: Missions() is the manager's list in memory and Saved()
// is the file on disk. The two differ while a mission is in progress, because progress reaches the
// file when a mission completes.
class MissionScene : public ::testing::Test {
 protected:
  // The scripted video closes after 0.2 s, well inside the one second that the dialog test waits
  // after each skip.
  void SetUp() override { engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2; }

  // Today's set of these missions (with their saved parameters), then the game to home.
  void StartWith(std::vector<AssignedMission> missions, std::string reward = "200") {
    // The set has to be on disk before Start, because the game picks up the day's set about a
    // second after launch. It carries today's date so that it is taken as the current set, and the
    // tests can then index missions by their position in the list passed in.
    DailyMission set;
    set.Missions = std::move(missions);
    set.Reward = std::move(reward);
    set.AssignedDate = engine::DateTime::Today().ToString("yyyy-MM-dd");
    ASSERT_TRUE(JsonDataService().SaveData(DailyMissionManager::GetSavePath(), set));
    Start();
  }
  void Start() {
    // Runs at every start, the one after a restart included, and before the scene loads, so the
    // tutorial counts as done by the time home appears.
    engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
    game::RegisterGameTypes();
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
    harness.Seconds(3.5f);  // loading, home, and the day's set one second after start
  }
  // Unlike StartWith this writes no mission file, so what the second run loads is what the game
  // itself saved.
  void Restart() {
    harness.Restart();
    Start();
  }
  // Returns the manager's own list by reference, so each call shows the present progress. It
  // dereferences the current set without a check and is valid only after Start.
  static std::vector<AssignedMission>& Missions() {
    return DailyMissionManager::Instance()->CurrentMission()->Missions;
  }
  // Reads the file again at each call. With no loadable file it gives a set with an empty Missions
  // list, so indexing the result relies on StartWith having saved one.
  static DailyMission Saved() {
    return JsonDataService().LoadData<DailyMission>(DailyMissionManager::GetSavePath()).value_or(DailyMission{});
  }
  // Topics that carry no data are sent with an empty std::any. For the others the stored type
  // matters, since any_cast matches the exact type and converts nothing.
  static void Publish(const char* topic, const std::any& data = {}) {
    Qo::Observer::Instance().NotifyWithData(topic, data);
  }
  // The parameters of each analytics event of that name, in order, as "name=value,…".
  static std::vector<std::string> Events(const std::string& name) {
    // An event without parameters still adds an empty string, so an empty vector means that the
    // event was not logged at all. Parameters keep their logged order, which the expected strings
    // depend on.
    std::vector<std::string> out;
    for (const auto& c : engine::sdk::CallLog::Of("analytics")) {
      if (c.call != "LogEvent" || c.args["name"] != name) continue;
      std::string line;
      for (const auto& p : c.args["parameters"])
        line += (line.empty() ? "" : ",") + p["name"].get<std::string>() + "=" + p["value"].get<std::string>();
      out.push_back(line);
    }
    return out;
  }
  static MissionNotifyCtrl* Notices() { return UIManager::Instance()->Get<MissionNotifyCtrl>(); }
  // Gives null when the rows are not in the scene or the index is past the last one. The dialog
  // test checks for three rows before it dereferences the result.
  engine::GameObject* Row(int i) {
    engine::GameObject* rows = engine::testing::UiDriver::Find(kRows);
    return rows && i < static_cast<int>(rows->Children().size()) ? rows->Children()[i] : nullptr;
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
};

// Progress is checked by list position, not by mission id: position 0 is mission 8, position 1 is
// mission 1 and position 2 is mission 9.
TEST_F(MissionScene, HandlesCountOnlyAtTheMissionLevelAndCompleteWithASaveAndANotice) {
  StartWith({{8, 0, false, {}}, {1, 0, false, {}}, {9, 0, false, {}}});  // coins 500, jelly live 2, gelato 1
  ASSERT_EQ(Missions().size(), 3u);
  // Raising the gate to level 2 lets one run cover both sides of it, as a new player already
  // stands at level 1.
  UIManager::Instance()->Get<UnlockModeCtrl>()->_dailyMissionRequireLv = 2;  // the shipped gate opens at level 1
  UserData::Instance().AddCoin(300);                                         // level 1: below the mission level
  DataCache::GameMode() = GamePlayMode::Jelly;
  Publish(ObserverTopic::OnEndLiveGamePlay);
  EXPECT_EQ(Missions()[0].Progress, 0);
  EXPECT_EQ(Missions()[1].Progress, 0);

  UserData::Instance().SetExp(100);  // level 2
  // The 300 coins earned below the gate are not credited afterwards: the count is 300 here, not
  // 600.
  UserData::Instance().AddCoin(300);
  EXPECT_EQ(Missions()[0].Progress, 300);
  EXPECT_EQ(Saved().Missions[0].Progress, 0);  // progress alone is not written
  // Emptied just before the completing step, so the events read below come from that step on.
  engine::sdk::CallLog::Clear();
  // 300 + 400 = 700 passes the 500 asked for, which completes the mission. The save and the
  // analytics event come with the completion, so the file goes from 0 straight to 700.
  UserData::Instance().AddCoin(400);
  EXPECT_EQ(Missions()[0].Progress, 700);  // the sum stays past the amount
  EXPECT_EQ(Events("mission_completed"), std::vector<std::string>{"mission_day=0,mission_ID=8"});
  EXPECT_EQ(Saved().Missions[0].Progress, 700);
  EXPECT_TRUE(Notices()->IsShowing());  // a coin mission is announced at once
  UserData::Instance().AddCoin(50);
  EXPECT_EQ(Missions()[0].Progress, 700);  // finished: no more progress

  // The end-of-stream topic carries no data, so the game mode has to be set before publishing. It
  // is what tells a jelly stream from a gelato one.
  DataCache::GameMode() = GamePlayMode::Gelato;
  Publish(ObserverTopic::OnEndLiveGamePlay);
  EXPECT_EQ(Missions()[1].Progress, 0);  // a gelato stream is no jelly stream
  EXPECT_EQ(Missions()[2].Progress, 1);
  DataCache::GameMode() = GamePlayMode::Jelly;
  // One of two jelly streams is done, so that mission stays open, while the gelato mission needed
  // a single stream and was already complete and saved.
  Publish(ObserverTopic::OnEndLiveGamePlay);
  EXPECT_EQ(Missions()[1].Progress, 1);
  EXPECT_EQ(Missions()[2].Progress, 1);
  EXPECT_EQ(Saved().Missions[2].Progress, 1);
}

TEST_F(MissionScene, RequestGachaAndDecorHandlesHearTheirTopics) {
  StartWith({{2, 0, false, {}}, {7, 0, false, {}}, {16, 0, false, {}}});  // viewer request, gacha, a pet
  auto decor = [](const char* path) {
    return engine::Resources::Load<DecorItemSO>(std::string("SO/DecorItem/") + path);
  };
  // The viewer asks for a plate and a cherry, but the dishes published below list toppings only.
  // The three publishes change one thing at a time: the wrong topping, then the right one in the
  // wrong mode, then both right.
  DataCache::RequestInfo().Items = {decor("Plate/plate-white"), decor("Topping1/cherry")};
  DataCache::GameMode() = GamePlayMode::Jelly;
  Publish(ObserverTopic::OnStartLiveGamePlay, std::vector<DecorItemSO*>{decor("Topping1/kiwi")});
  EXPECT_EQ(Missions()[0].Progress, 0);  // not the requested topping
  DataCache::GameMode() = GamePlayMode::Gelato;
  Publish(ObserverTopic::OnStartLiveGamePlay, std::vector<DecorItemSO*>{decor("Topping1/cherry")});
  EXPECT_EQ(Missions()[0].Progress, 0);  // a gelato never meets a jelly request
  DataCache::GameMode() = GamePlayMode::Jelly;
  Publish(ObserverTopic::OnStartLiveGamePlay, std::vector<DecorItemSO*>{decor("Topping1/cherry")});
  EXPECT_EQ(Missions()[0].Progress, 1);  // the plate is not asked of the dish

  // The std::string is spelled out because a bare literal would be stored in the std::any as a
  // const char*, a different type to any_cast.
  Publish(ObserverTopic::OnGacha, std::string("coin"));
  EXPECT_EQ(Missions()[1].Progress, 1);

  // Neither a skin nor a plain int moves the pet mission: the first is an item of another
  // category, the second is not an EquippedItem at all.
  Publish(ObserverTopic::OnChangedItem, ItemDecorManager::EquippedItem{TypeItemDecor::skin, 3});
  Publish(ObserverTopic::OnChangedItem, 5);
  EXPECT_EQ(Missions()[2].Progress, 0);
  EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Info, "Decor Mission: No item selected"));
  Publish(ObserverTopic::OnChangedItem, ItemDecorManager::EquippedItem{TypeItemDecor::pet, 1});
  EXPECT_EQ(Missions()[2].Progress, 1);
  EXPECT_EQ(Saved().Missions[2].Progress, 1);
}

TEST_F(MissionScene, PartTimeTargetsAreDrawnOnceAndKept) {
  // Satisfaction "one" restored with its customer, Satisfaction "all" without one, Selling.
  StartWith({{14, 0, false, {"2"}}, {15, 0, false, {}}, {10, 0, false, {}}});
  UserData::Instance().SetExp(100);
  // A parameter that came with the saved set is kept as it is, while mission 15, saved with none,
  // has received one by now.
  ASSERT_EQ(Missions()[0].Params, std::vector<std::string>{"2"});
  ASSERT_EQ(Missions()[1].Params.size(), 1u);  // a target drawn for it
  // The pair holds the customer and whether the cup was exact. Mission 14 with parameter 2 needs
  // both to fit, so (1, true) and (2, false) leave it at 0 and (2, true) raises it.
  Publish(ObserverTopic::OnSellingTea, std::make_pair(1, true));
  Publish(ObserverTopic::OnSellingTea, std::make_pair(2, false));
  EXPECT_EQ(Missions()[0].Progress, 0);  // another customer, then an inexact cup
  Publish(ObserverTopic::OnSellingTea, std::make_pair(2, true));
  EXPECT_EQ(Missions()[0].Progress, 1);
  // The selling mission ignores the customer: (1, true) and (2, true) count, (2, false) does not.
  EXPECT_EQ(Missions()[2].Progress, 2);  // two exact cups sold
  // The end of the shift raises the "all" mission and leaves the "one" mission at 1, so the two do
  // not share a topic.
  Publish(ObserverTopic::OnSellingComplete);
  EXPECT_EQ(Missions()[1].Progress, 1);
  EXPECT_EQ(Missions()[0].Progress, 1);
}

// The two rule checks are called directly on a handle made here, apart from the three missions of
// the loaded set.
TEST_F(MissionScene, SupermarketPaymentsAndEatenListsFollowTheirParameters) {
  StartWith({{1, 0, false, {}}, {2, 0, false, {}}, {7, 0, false, {}}});
  auto item = [](const char* name) { return SupermarketItemData::GetItem(name); };
  auto* handle = engine::GameObject::Create("Holder")->AddComponent<SupermarketMissionHandle>();
  MissionSO mission;
  mission.AmountRequired = 3;
  // The handle points at this local mission, so changing its Params or AmountRequired in the loops
  // below changes what the next call tests.
  handle->_MissionSo = &mission;
  struct PayCase {
    const char* unique;
    const char* minCount;
    std::vector<const char*> paid;
    bool suits;
  };
  // AmountRequired is 3 throughout. Three mochi fail with uniqueness on, being one distinct item
  // where minCount asks for 2, yet pass with it off even at minCount 9, so minCount then plays no
  // part. The last two rows fail on the amount: mochi, cola and donut hold two sweets, and mochi
  // with donut is two items.
  for (const PayCase& c : std::vector<PayCase>{{"true", "2", {"mochi", "mochi", "mochi"}, false},
                                               {"TRUE", "2", {"mochi", "mochi", "donut"}, true},
                                               {"yes", "9", {"mochi", "mochi", "mochi"}, true},  // not a boolean: false
                                               {"false", "1", {"mochi", "cola", "donut"}, false},
                                               {"false", "1", {"mochi", "donut"}, false}}) {
    // Starts from an empty set of parameters so that nothing from the previous case remains.
    mission.Params = {};
    mission.Params.Add("color", "sweet");
    mission.Params.Add("uniqueItem", c.unique);
    mission.Params.Add("minCount", c.minCount);
    std::vector<SupermarketItemSO*> paid;
    for (const char* name : c.paid) paid.push_back(item(name));
    EXPECT_EQ(handle->IsSuitablePayment(paid), c.suits) << c.unique << " " << c.minCount << " " << paid.size();
  }
  struct EatCase {
    const char* constraint;
    const char* minCount;
    std::vector<const char*> eaten;
    bool suits;
  };
  mission.AmountRequired = 2;
  // The amount is now 2. Under "any" the type is not looked at: cola and juice pass as two items,
  // and cola alone fails as one. Under "must-different" the cola in mochi, cola, donut does no
  // harm, as two different sweets still meet minCount 2.
  for (const EatCase& c : std::vector<EatCase>{{"must-match", "1", {"mochi", "cola"}, false},
                                               {"must-match", "1", {"mochi", "donut"}, true},
                                               {"must-different", "2", {"mochi", "mochi", "cola"}, false},
                                               {"must-different", "2", {"mochi", "cola", "donut"}, true},
                                               {"any", "0", {"cola", "juice"}, true},
                                               {"any", "0", {"cola"}, false}}) {
    mission.Params = {};
    mission.Params.Add("type", "sweet");
    mission.Params.Add("itemConstraint", c.constraint);
    mission.Params.Add("minCount", c.minCount);
    std::vector<SupermarketItemSO*> eaten;
    for (const char* name : c.eaten) eaten.push_back(item(name));
    EXPECT_EQ(handle->IsSuitableEatenList(eaten), c.suits) << c.constraint << " " << eaten.size();
  }
}

TEST_F(MissionScene, MissionTypesParseByNameOrNumber) {
  using T = MakeJellyMissionHandle::MissionType;
  EXPECT_EQ(BaseMissionHandle::ParseType<T>("MakeRequest"), T::MakeRequest);
  EXPECT_EQ(BaseMissionHandle::ParseType<T>("1"), T::MakeRequest);
  EXPECT_EQ(BaseMissionHandle::ParseType<T>("makerequest"), std::nullopt);  // case-sensitive
  // Being a number is not enough: one that names no mission type gives no value, just as an
  // unknown name does.
  EXPECT_EQ(BaseMissionHandle::ParseType<T>("7"), std::nullopt);
  EXPECT_EQ(BaseMissionHandle::ParseType<T>(""), std::nullopt);
}

TEST_F(MissionScene, TheDialogSkipsByVideoGoesToAModeAndClaimsTheDayOnce) {
  StartWith({{1, 0, false, {}}, {3, 0, false, {}}, {6, 0, false, {}}}, "200");
  UserData::Instance().SetExp(100);
  ASSERT_TRUE(ui.Click(kMissionBtn));
  harness.Seconds(1.0f);
  auto* popup = UIManager::Instance()->Get<DailyMissionPopup>();
  ASSERT_TRUE(popup->gameObject().activeInHierarchy());
  // Guards the Row(i) calls below, which are dereferenced without a null check.
  ASSERT_EQ(engine::testing::UiDriver::Find(kRows)->Children().size(), 3u);
  auto* claim = engine::testing::UiDriver::Find(kClaimBtn)->GetComponent<engine::Button>();
  EXPECT_FALSE(claim->IsInteractable());
  // Skip the supermarket and decor missions by a video each: finished and saved, no notice.
  for (int i : {1, 2}) {
    ASSERT_TRUE(ui.Click(Row(i)->FindChild("SkipBtn")));
    harness.Seconds(1.0f);
    EXPECT_TRUE(Row(i)->FindChild("Completed")->activeSelf());
    EXPECT_FALSE(Row(i)->FindChild("SkipBtn")->activeSelf());
  }
  // A skip sets the progress to the mission's full amount, 3 for the supermarket one and 1 for the
  // decor one, and logs mission_skip in place of mission_completed.
  EXPECT_EQ(Saved().Missions[1].Progress, 3);
  EXPECT_EQ(Saved().Missions[2].Progress, 1);
  EXPECT_EQ(Events("mission_skip"),
            (std::vector<std::string>{"mission_day=0,mission_ID=3", "mission_day=0,mission_ID=6"}));
  EXPECT_TRUE(Events("mission_completed").empty());
  EXPECT_TRUE(Notices()->Queue().empty());
  EXPECT_FALSE(claim->IsInteractable());  // the jelly mission is still open

  // Go: the dialog closes and the jelly level starts.
  ASSERT_TRUE(ui.Click(Row(0)->FindChild("GoBtn")));
  harness.Seconds(1.5f);
  EXPECT_FALSE(popup->gameObject().activeInHierarchy());
  EXPECT_TRUE(UIManager::Instance()->PreCooking()->gameObject().activeInHierarchy());

  // The jelly mission asks for two streams, so the topic is published twice. It is the last open
  // mission, and finishing it is what enables the claim button.
  DataCache::GameMode() = GamePlayMode::Jelly;
  Publish(ObserverTopic::OnEndLiveGamePlay);
  Publish(ObserverTopic::OnEndLiveGamePlay);
  EXPECT_EQ(Notices()->Queue().size(), 1u);  // queued for a calm moment
  UIManager::Instance()->ShowDailyMissionPopup();
  harness.Seconds(1.0f);
  // The pointer found earlier still serves, because closing the dialog hid it and did not destroy
  // it.
  EXPECT_TRUE(claim->IsInteractable());
  // Read right before the claim, so the difference of 200 is the day's reward alone.
  const int coins = UserData::Instance().GetCoin();
  ASSERT_TRUE(ui.Click(&claim->gameObject()));
  harness.Seconds(2.0f);
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + 200);
  EXPECT_TRUE(Saved().IsClaimed);

  Restart();
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + 200);
  EXPECT_TRUE(DailyMissionManager::Instance()->IsClaimedReward());
  UIManager::Instance()->ShowDailyMissionPopup();
  harness.Seconds(1.0f);
  // The button is looked up again because the restart built a new scene, and the earlier pointer
  // belonged to the old one.
  EXPECT_FALSE(engine::testing::UiDriver::Find(kClaimBtn)->GetComponent<engine::Button>()->IsInteractable());
}

}  // namespace
