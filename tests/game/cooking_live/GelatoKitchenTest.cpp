// The gelato kitchen on the real scene, played by taps: each step's choice on the view and its
// step code, the confirm button held back until a choice, the hand-over of the cup, the three
// scoops and the topping, and a start past the first steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "SpecialLevelPlayer.h"
#include "engine/sdk/CallLog.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/GelatoDecorItem.h"
#include "game/cooking_live/MakeGelatoPanel.h"
#include "game/cooking_live/StepIconCtrl.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"

namespace {

// The order of the items is kept. A null entry turns into "(none)", so a missing item shows up as
// a plain mismatch in the comparison instead of a crash.
std::vector<std::string> Names(const std::vector<DecorItemSO*>& items) {
  std::vector<std::string> out;
  for (const auto* i : items) out.push_back(i ? i->name() : "(none)");
  return out;
}

// The "icecream_step" values logged, each with its level.
std::vector<std::string> IcecreamSteps() {
  std::vector<std::string> out;
  for (const auto& c : engine::sdk::CallLog::Of("analytics")) {
    // Other calls and events in the analytics log are passed over. The parameters are then matched
    // by name, so their order in the event does not matter.
    if (c.call != "LogEvent" || c.args["name"] != "icecream_track") continue;
    std::string level, step;
    for (const auto& p : c.args["parameters"]) {
      if (p["name"] == "icecream_level") level = p["value"];
      if (p["name"] == "icecream_step") step = p["value"];
    }
    // Level 4 with step "01" gives "4:01". An event that lacks a parameter still gets an entry,
    // with that half empty, so it fails the comparison instead of vanishing.
    out.push_back(level + ":" + step);
  }
  return out;
}

class GelatoKitchen : public kitchen::KitchenTest {
 protected:
  static MakeGelatoPanel* Gelato() { return Ui()->MakeGelato(); }
  static GelatoDecorItem* View() { return Gelato()->GelatoItem(); }
  // The result is "" for a missing image, a switched-off one and one without a sprite alike. Only
  // the image's own active flag counts, not whether a parent is hidden.
  static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    return image && image->gameObject().activeSelf() && image->sprite() ? image->sprite()->name() : "";
  }
  // Each slot of the kind gives one entry, empty ones included, so comparing the result also
  // checks how many slots the view has and which of them was filled.
  std::vector<std::string> Shown(DecorType type) {
    std::vector<std::string> out;
    for (const auto& image : View()->_decorSlots[type]) out.push_back(SpriteOf(image));
    return out;
  }
  // A failed ASSERT here leaves only this helper, not the test that called it, so the test's later
  // checks fail as well if the panel never opens.
  void OpenGelato() {
    Ui()->ShowMakeGelatoPanel();
    ASSERT_TRUE(harness.FramesUntil([] { return Gelato()->gameObject().activeInHierarchy(); }, 3.0f));
    harness.Seconds(0.6f);
  }
  // The items of the picker's active slots, in order.
  static std::vector<std::string> Offered() {
    // Inactive slots are skipped because the picker keeps spare ones from longer lists, which are
    // no longer on offer.
    std::vector<std::string> out;
    for (const auto& slot : Gelato()->DecorSelection()->Slots())
      if (slot->gameObject().activeSelf()) out.push_back(slot->Info()->name());
    return out;
  }
  StepState Icon(int i) { return Gelato()->_stepBar->GetStepIcon(i)->State(); }
  void Choose(const std::string& item) { special.Pick(Gelato()->DecorSelection(), item); }
  void Confirm() { special.Confirm(Gelato()->DoneBtn()); }

  kitchen::SpecialLevelPlayer special{harness, ui};
};

TEST_F(GelatoKitchen, EachStepShowsItsChoiceLogsItsCodeAndTheGelatoGoesLive) {
  GameTrackingEvent::MakeGelato::SetMAKE_GELATO_LEVEL(4);
  // The log is cleared before the panel opens and not again, so the comparison at the end covers
  // everything logged from the opening to the completed screen.
  engine::sdk::CallLog::Clear();
  OpenGelato();
  EXPECT_EQ(DataCache::GameMode(), GamePlayMode::Gelato);
  ASSERT_EQ(Gelato()->StepCount(), 5);
  EXPECT_EQ(Shown(DecorType::Cup), (std::vector<std::string>{"", ""}));  // a cleared view

  // The expected slots build up over the three scoop steps, which share one kind: the first fills
  // slot 0, the next slot 1, the last slot 2, and earlier scoops stay. A cup puts the same sprite
  // in both of its slots, while a topping uses a numbered sprite for each.
  struct StepCase {
    std::string first, second;  // the second choice replaces the first
    DecorType kind;
    std::vector<std::string> shown;
    std::string code;
  } steps[] = {
      {"cup-paper", "cup-glass", DecorType::Cup, {"cup-glass", "cup-glass"}, "01"},
      {"ice-yellow", "ice-pink", DecorType::Icecream, {"ice-pink", "", ""}, "02"},
      {"ice-pink", "ice-yellow", DecorType::Icecream, {"ice-pink", "ice-yellow", ""}, "03"},
      {"ice-yellow", "ice-pink", DecorType::Icecream, {"ice-pink", "ice-yellow", "ice-pink"}, "04"},
      {"caramel", "choco-chips", DecorType::GelatoTopping, {"choco-chips_1", "choco-chips_2"}, "05"},
  };
  std::vector<std::string> codes;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const StepCase& s = steps[i];
    EXPECT_EQ(Gelato()->CurStep(), i);
    EXPECT_EQ(Icon(i), StepState::Process);
    if (i > 0) {
      EXPECT_EQ(Icon(i - 1), StepState::Done);
    }
    harness.Seconds(0.4f);
    EXPECT_FALSE(Gelato()->DoneBtn()->gameObject().activeInHierarchy());  // nothing chosen yet
    // The order is compared too, which holds as long as no viewer request moves an item to the
    // front.
    EXPECT_EQ(Offered(), Names(DecorItemData::GetDecorItemByType(s.kind)));
    Choose(s.first);
    Choose(s.second);
    EXPECT_EQ(Shown(s.kind), s.shown);
    Confirm();
    codes.push_back("4:" + s.code);
  }
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->Completed()->gameObject().activeInHierarchy(); }, 3.0f));
  codes.push_back("4:06");  // the completed screen's own
  // The lists must match as a whole: a code logged for a replaced first choice, or logged twice,
  // would fail here.
  EXPECT_EQ(IcecreamSteps(), codes);
  EXPECT_EQ(Icon(4), StepState::Done);
  EXPECT_EQ(DataCache::LiveItem().first, nullptr);
  // One entry per confirmed step, in step order. "ice-pink" stands twice because each scoop counts
  // on its own, and the replaced first choices are absent.
  EXPECT_EQ(Names(DataCache::LiveItem().second),
            (std::vector<std::string>{"cup-glass", "ice-pink", "ice-yellow", "ice-pink", "choco-chips"}));
  // The completed screen shows a copy of the finished view; the kitchen's own view is off.
  engine::GameObject* copy = Ui()->Completed()->Item();
  ASSERT_NE(copy, nullptr);
  auto* shown = copy->GetComponent<GelatoDecorItem>();
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown, View());
  EXPECT_EQ(SpriteOf(shown->_decorSlots[DecorType::Icecream][2]), "ice-pink");
  EXPECT_FALSE(View()->gameObject().activeSelf());
}

TEST_F(GelatoKitchen, AStartStepSkipsTheFirstStepsAndLeavesTheirIconsWaiting) {
  // This must be set before the panel opens. With 2, the steps at index 2, 3 and 4 remain: two
  // scoops and the topping. Only the icon directly before the start is marked done; the one before
  // that still waits.
  Gelato()->_startStep = 2;
  OpenGelato();
  EXPECT_EQ(Icon(0), StepState::Wait);
  EXPECT_EQ(Icon(1), StepState::Done);
  EXPECT_EQ(Icon(2), StepState::Process);
  for (const char* item : {"ice-yellow", "ice-pink", "crushed-nuts"}) {
    Choose(item);
    Confirm();
  }
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->Completed()->gameObject().activeInHierarchy(); }, 3.0f));
  // Skipped steps leave no placeholder in the dish: three confirmed choices give three entries.
  EXPECT_EQ(Names(DataCache::LiveItem().second), (std::vector<std::string>{"ice-yellow", "ice-pink", "crushed-nuts"}));
}

}  // namespace
