// The jelly make screen's step runner: the step order and the step bar, the dish handed over at
// the end, the step analytics, the seasonal filter of the steps and the audio icon-ad timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/CallLog.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/FirebaseAnalyticHandle.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/BaseMakeJellyStep.h"
#include "game/cooking_live/JellyStepLog.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/StepBarCtrl.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"
#include "game/core/HolidayEventCalendarSO.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/UserData.h"

namespace {

// A step that records its entries and ends when the test says so, adding its item first.
class ScriptedStep : public BaseMakeJellyStep {
 public:
  // Shared by the steps of a test, so entries from different steps keep their true order. It is
  // dereferenced without a check and must be set before EnterStep or ExitStep.
  std::vector<std::string>* journal = nullptr;
  std::string name;
  // Null means the step ends without adding anything to the dish.
  DecorItemSO* item = nullptr;
  void EnterStep(std::function<void()> done) override {
    // `done` is moved away here and must not be used below.
    BaseMakeJellyStep::EnterStep(std::move(done));
    journal->push_back("enter " + name);
  }
  void ExitStep() override {
    // The item goes in before OnDoneStep, because the last step's callback hands the dish over
    // inside that call and an item added later would miss it.
    if (item) Panel()->AddDecorItem(item);
    journal->push_back("exit " + name);
    // Runs the panel's callback synchronously: whatever the next step writes on entry lands
    // between this step's "exit" and "cleared" entries.
    OnDoneStep();
    // Read after OnDoneStep has returned, so the entry tells whether the base has emptied its
    // callback by then.
    journal->push_back(onDone ? "kept " + name : "cleared " + name);
  }
  using BaseMakeJellyStep::CanShowItem;
};

// The value of one parameter of a logged analytics event.
nlohmann::ordered_json Param(const nlohmann::ordered_json& parameters, const std::string& name) {
  for (const auto& p : parameters)
    if (p["name"] == name) return p["value"];
  // A JSON null, not an empty string: comparing it with a text fails the expectation, and
  // converting it to std::string throws.
  return nullptr;
}

DecorItemSO* Item(DecorType type, const std::string& name) {
  for (DecorItemSO* item : DecorItemData::GetDecorItemByType(type))
    if (item->name() == name) return item;
  // ADD_FAILURE is used because the ASSERT macros need a void function. The test goes on with
  // null, which a ScriptedStep treats as having no item.
  ADD_FAILURE() << "no item " << name;
  return nullptr;
}

class JellyRunner : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }

  // A make screen (inactive) with a step bar of `icons` icons and one scripted step per name.
  MakeJellyPanel* MakePanel(const std::vector<std::string>& steps, int icons) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("MakeJellyPanel");
    // Switched off before any component is added, so the fields below are filled in while the
    // screen is inactive and the test decides when it opens.
    go->SetActive(false);
    auto* panel = go->AddComponent<MakeJellyPanel>();
    auto* bar = engine::GameObject::Create<engine::RectTransform>("StepBar", go)->AddComponent<StepBarCtrl>();
    // The icon count is independent of the number of steps, which lets a test build a bar that is
    // too short.
    for (int i = 0; i < icons; ++i) {
      auto* icon =
          engine::GameObject::Create<engine::RectTransform>("Icon", &bar->gameObject())->AddComponent<StepIconCtrl>();
      icon->_icon = icon->gameObject().AddComponent<engine::Image>();
      // The order follows the states wait, process, done. The sprites are fixture members, so a
      // test can compare an icon's picture by address.
      icon->_stateSprites = {&wait, &process, &done};
    }
    panel->_stepBar = bar;
    auto* dish = engine::GameObject::Create<engine::RectTransform>("Dish", go);
    panel->_jellyCtrl = dish->AddComponent<DecorCtrl>();
    for (const auto& name : steps) {
      // Steps sit on the panel's own object and run in the order they are added, so the order of
      // `steps` is the order of play.
      auto* step = go->AddComponent<ScriptedStep>();
      step->journal = &journal;
      step->name = name;
      // A second MakePanel in the same test appends here too, so its steps follow those of the
      // first panel.
      scripted.push_back(step);
    }
    return panel;
  }
  std::vector<StepState> Icons(MakeJellyPanel* panel) {
    std::vector<StepState> out;
    for (const auto& icon : panel->StepBar()->GetStepIcons()) out.push_back(icon->State());
    return out;
  }

  engine::testing::Harness harness;
  // Blank sprites; only their addresses matter.
  engine::Sprite wait, process, done;
  std::vector<std::string> journal;
  std::vector<ScriptedStep*> scripted;
};

using S = StepState;

TEST_F(JellyRunner, StepsRunInComponentOrderWithTheBarFollowing) {
  MakeJellyPanel* panel = MakePanel({"a", "b", "c"}, 3);
  // The first step is entered inside this call, so no frame has to pass before the checks.
  panel->ShowIntro(nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter a"}));
  EXPECT_EQ(Icons(panel), (std::vector<S>{S::Process, S::Wait, S::Wait}));

  scripted[0]->ExitStep();
  // The next step is entered inside the finished step's callback, before that one is cleared.
  EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "exit a", "enter b", "cleared a"}));
  EXPECT_EQ(Icons(panel), (std::vector<S>{S::Done, S::Process, S::Wait}));
  scripted[1]->ExitStep();
  scripted[2]->ExitStep();
  EXPECT_EQ(Icons(panel), (std::vector<S>{S::Done, S::Done, S::Done}));
  EXPECT_EQ(panel->StepBar()->GetStepIcon(0)->_icon->sprite(), &done);

  // A second level starts again with every icon waiting and only the plate in the dish.
  panel->gameObject().SetActive(false);
  // Only the journal is emptied. The same panel and step objects are used again, so what the
  // checks below find was reset by ShowIntro itself.
  journal.clear();
  panel->ShowIntro(nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter a"}));
  EXPECT_EQ(Icons(panel), (std::vector<S>{S::Process, S::Wait, S::Wait}));
  ASSERT_EQ(panel->DecorItems().size(), 1u);
  EXPECT_EQ(panel->DecorItems()[0], DecorItemData::GetDecorItemByType(DecorType::Plate)[0]);
  EXPECT_EQ(panel->Jelly()->DecorItems(), panel->DecorItems());
}

TEST_F(JellyRunner, AStartStepLeavesTheEarlierIconsWaiting) {
  MakeJellyPanel* panel = MakePanel({"a", "b", "c", "d"}, 4);
  panel->_startStep = 2;
  panel->ShowIntro(nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter c"}));
  // Entering step 2 marks icon 2 as in process and only the icon just before it as done; icon 0
  // was never passed and still waits.
  EXPECT_EQ(Icons(panel), (std::vector<S>{S::Wait, S::Done, S::Process, S::Wait}));
}

TEST_F(JellyRunner, BadRunnerDataIsLoggedNotFollowed) {
  MakeJellyPanel* past = MakePanel({"a"}, 1);
  // With one step the only valid index is 0, so 3 is refused: nothing is entered and the error
  // names both numbers.
  past->_startStep = 3;
  past->ShowIntro(nullptr);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(harness.log().ContainsSubstring(engine::LogLevel::Error, "has no step 3 (1 steps)"));

  MakeJellyPanel* shortBar = MakePanel({"x", "y"}, 1);
  shortBar->ShowIntro(nullptr);
  scripted.back()->ExitStep();  // unused: "y" was not entered
  // `scripted` now holds a, x, y, so size 3 minus 2 gives index 1, which is x. Ending it moves the
  // runner to step 1, for which the one-icon bar has no icon.
  scripted[scripted.size() - 2]->ExitStep();
  EXPECT_TRUE(harness.log().ContainsSubstring(engine::LogLevel::Error, "has no icon for step 1"));
  EXPECT_EQ(journal.back(), "cleared x");
}

TEST_F(JellyRunner, TheFinishedDishGoesLiveWithItsItemsInOrder) {
  MakeJellyPanel* panel = MakePanel({"mold", "water", "top1", "top2"}, 4);
  scripted[0]->item = Item(DecorType::Mold, "bear");
  scripted[1]->item = Item(DecorType::Jellywater, "strawberry");
  scripted[2]->item = Item(DecorType::Topping1, "cherry");
  scripted[3]->item = Item(DecorType::Topping2, "sprinkles");
  panel->ShowIntro(nullptr);
  // Each ExitStep enters the next step before it returns, so every step has been entered by the
  // time the loop reaches it, without any frames between.
  for (auto* step : scripted) step->ExitStep();

  const auto& live = DataCache::LiveItem();
  ASSERT_NE(live.first, nullptr);
  EXPECT_EQ(live.first->name(), "bear-strawberry");
  std::vector<std::string> names;
  for (auto* item : live.second) names.push_back(item->name());
  // The plate comes first although no scripted step adds it: the panel puts it in when the run
  // starts.
  EXPECT_EQ(names, (std::vector<std::string>{DecorItemData::GetDecorItemByType(DecorType::Plate)[0]->name(), "bear",
                                             "strawberry", "cherry", "sprinkles"}));
  EXPECT_EQ(DataCache::GameMode(), GamePlayMode::Jelly);
  // The dish view's copy stands at the scene root where the view is.
  engine::GameObject* copy = nullptr;
  // Besides the panel's own view only the handed-over copy is expected; the loop tells them apart
  // by address.
  for (DecorCtrl* view : engine::FindObjectsOfType<DecorCtrl>(true))
    if (view != panel->Jelly()) copy = &view->gameObject();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().parent(), nullptr);
  EXPECT_EQ(copy->transform().position(), panel->Jelly()->transform().position());
}

TEST_F(JellyRunner, StepLogsCountCallsAcrossTheRun) {
  auto* h = engine::GameObject::Create("Analytics")->AddComponent<FirebaseAnalyticHandle>();
  h->InitSdkFirebase(engine::sdk::DependencyStatus::Available);
  GameTrackingEvent::SetGAME_PLAY_LEVEL(12);
  // The counter is static and returned by reference, so it is set here rather than relying on what
  // an earlier test left.
  GameTrackingEvent::CountMakeJellyStep() = 1;
  // Each Log sends two events, a numbered "done" event and a track event with the code, and raises
  // the counter by one: 1 becomes 4 after three calls.
  for (const auto& code : {"00", "01", "02"}) JellyStepLog::Log(code);
  // Track sends the track event alone and leaves the counter as it is, so the run gives 3 * 2 + 1
  // = 7 events.
  JellyStepLog::Track("07");
  std::vector<std::string> names, steps;
  for (const auto& c : engine::sdk::CallLog::Of("analytics")) {
    // Other calls on the analytics channel, such as set-up, are not part of the expected sequence.
    if (c.call != "LogEvent") continue;
    names.push_back(c.args["name"]);
    if (c.args["name"] == "jelly_track") {
      EXPECT_EQ(Param(c.args["parameters"], "jelly_level"), "12");
      steps.push_back(Param(c.args["parameters"], "jelly_step"));
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"jelly_done_step_1", "jelly_track", "jelly_done_step_2", "jelly_track",
                                             "jelly_done_step_3", "jelly_track", "jelly_track"}));
  EXPECT_EQ(steps, (std::vector<std::string>{"00", "01", "02", "07"}));
  EXPECT_EQ(GameTrackingEvent::CountMakeJellyStep(), 4);
}

struct ShowCase {
  const char* eventShowItem;
  bool easterOn;
  bool owned;
  bool shown;
};

TEST_F(JellyRunner, SeasonalItemsShowDuringTheirEventOrOnceOwned) {
  HolidayEventCalendarSO none, calendar;
  // The span covers the whole year, so the result does not depend on the day the test runs.
  calendar.Events = {{HolidayEventType::Easter, "01/01/yyyy 00:00:00", "31/12/yyyy 23:59:59"}};
  auto* manager = engine::GameObject::Create("Holidays")->AddComponent<HolidayEventManager>();
  // An empty event name means shown only while no event runs, "Permanent" means shown regardless,
  // and a named event needs that very event. Ownership overrides the calendar. The owned row must
  // stay last, since the item remains in UserData for any row after it.
  const ShowCase cases[] = {
      {"Permanent", false, false, true}, {"Permanent", true, false, true}, {"", false, false, true},
      {"", true, false, false},          {"Easter", false, false, false},  {"Easter", true, false, true},
      {"Noel", true, false, false},      {"Easter", false, true, true},  // owned from here on
  };
  auto* step = engine::GameObject::Create<engine::RectTransform>("Steps")->AddComponent<ScriptedStep>();
  step->journal = &journal;
  DecorItemSO item;
  // The name is also the key under which UserData records ownership below.
  item.SetIdentity("SO/DecorItem/Topping1/test-item", "test-item");
  for (const auto& c : cases) {
    // All rows share one expectation, so the trace is what tells which row failed.
    SCOPED_TRACE(std::string(c.eventShowItem) + (c.easterOn ? " during Easter" : "") + (c.owned ? " owned" : ""));
    manager->_holidayEventCalendarSo = c.easterOn ? &calendar : &none;
    item.EventShowItem = c.eventShowItem;
    if (c.owned) UserData::Instance().AddItem("test-item");
    // Entered anew for each row, after the calendar and ownership are set, so no row is judged on
    // the state of the one before.
    step->EnterStep(nullptr);
    EXPECT_EQ(step->CanShowItem(&item), c.shown);
  }
}

}  // namespace
