// The hamburger kitchen on the real scene, played by taps and drags: every layer's choice and step
// code, the sauce bottle that shows, waits for the confirm and pours only while the player drags,
// the burger handed over with its sauce at its last frame and its layers in the order their kinds
// were first chosen; and a sauce step that cannot lock up, whether the confirm comes before the
// bottle has shown or a drag of an earlier level left the bottle stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "SpecialLevelPlayer.h"
#include "engine/anim/TrackEntry.h"
#include "engine/sdk/CallLog.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/ChooseSauceStep.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/MakeHamburgerPanel.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"
#include "game/core/SpineUtils.h"

namespace {

std::vector<std::string> Names(const std::vector<DecorItemSO*>& items) {
  std::vector<std::string> out;
  for (const auto* i : items) out.push_back(i ? i->name() : "(none)");
  return out;
}

// The "hamburger_step" values logged, each with its level.
std::vector<std::string> HamburgerSteps() {
  std::vector<std::string> out;
  for (const auto& c : engine::sdk::CallLog::Of("analytics")) {
    if (c.call != "LogEvent" || c.args["name"] != "make_hamburger") continue;
    std::string level, step;
    for (const auto& p : c.args["parameters"]) {
      if (p["name"] == "hamburger_level") level = p["value"];
      if (p["name"] == "hamburger_step") step = p["value"];
    }
    out.push_back(level + ":" + step);
  }
  return out;
}

class HamburgerKitchen : public kitchen::KitchenTest {
 protected:
  static MakeHamburgerPanel* Kitchen() { return Ui()->Get<MakeHamburgerPanel>(); }
  static ChooseSauceStep* Sauce() { return Kitchen()->GetComponent<ChooseSauceStep>(); }
  static engine::SkeletonGraphic* Bottle() { return Sauce()->_sauceSkeleton.Get(); }
  static float PourTime() { return Sauce()->SauceEntry() ? Sauce()->SauceEntry()->TrackTime() : -1.0f; }
  static bool SauceSkin(engine::SkeletonGraphic* graphic, const std::string& skin) {
    return SpineUtils::HasMixedInSkin(graphic, skin);
  }
  // The name of the attachment a slot of the skeleton shows, "" for none.
  static std::string Drawn(engine::SkeletonGraphic* graphic, const char* slot) {
    const int i = graphic->skeleton()->data().FindSlotIndex(slot);
    const auto& attachment = graphic->skeleton()->slots()[static_cast<std::size_t>(i)].attachment;
    return attachment ? attachment->name : "";
  }
  static float TopAlpha() { return Kitchen()->Top()->GetComponent<engine::CanvasGroup>()->alpha(); }
  void OpenKitchen() {
    Ui()->ShowMakeHamburgerPanel();
    ASSERT_TRUE(harness.FramesUntil([] { return Kitchen()->gameObject().activeInHierarchy(); }, 3.0f));
    harness.Seconds(0.6f);
  }
  void Choose(const std::string& item) { special.Pick(Kitchen()->DecorSelection(), item); }
  void Confirm() { special.Confirm(Kitchen()->DoneBtn()); }
  void Layer(const std::string& item) {
    Choose(item);
    Confirm();
  }
  // Drags until the pour has completed and the next step runs; false after the seconds.
  bool PourByDragging(float seconds) {
    for (float t = 0; t < seconds && Kitchen()->CurStep() == 5; t += 1.0f) special.DragFor(1.0f);
    return Kitchen()->CurStep() == 6;
  }

  kitchen::SpecialLevelPlayer special{harness, ui};
};

TEST_F(HamburgerKitchen, EveryLayerByTapsTheSaucePouredByDraggingAndTheBurgerGoesLive) {
  GameTrackingEvent::MakeHamburger::SetMAKE_HAMBURGER_LEVEL(2);
  engine::sdk::CallLog::Clear();
  OpenKitchen();
  EXPECT_EQ(DataCache::GameMode(), GamePlayMode::Hamburger);
  ASSERT_EQ(Kitchen()->StepCount(), 8);
  for (const char* item : {"bun-sesame-down", "lettuce", "beef-patty", "cheddar", "tomato"}) Layer(item);

  // The sauce: a second choice restarts the bottle with its skin; it comes in and waits, shown.
  ASSERT_EQ(Kitchen()->CurStep(), 5);
  EXPECT_FALSE(Bottle()->gameObject().activeSelf());
  Choose("mustard");
  engine::TrackEntry* first = Sauce()->SauceEntry();
  ASSERT_NE(first, nullptr);
  Choose("ketchup");
  EXPECT_NE(Sauce()->SauceEntry(), first);
  EXPECT_TRUE(SauceSkin(Bottle(), "ketchup"));
  EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Info, "showup") ||
              harness.FramesUntil([&] { return harness.log().Contains(engine::LogLevel::Info, "showup"); }, 2.0f));
  harness.Seconds(0.5f);
  EXPECT_EQ(Sauce()->SauceEntry()->timeScale, 0.0f);
  EXPECT_NEAR(PourTime(), 0.8f, 0.05f);
  Confirm();
  EXPECT_LT(TopAlpha(), 0.1f);  // the step bar is away while the sauce is poured
  // Without a drag the pour stands still; a drag pours, a release stops it at once.
  const float waiting = PourTime();
  harness.Seconds(0.5f);
  EXPECT_EQ(PourTime(), waiting);
  special.DragFor(0.8f);
  const float poured = PourTime();
  EXPECT_GT(poured, waiting + 0.3f);
  harness.Seconds(0.5f);
  EXPECT_EQ(PourTime(), poured);
  EXPECT_EQ(Kitchen()->CurStep(), 5);
  ASSERT_TRUE(PourByDragging(6.0f));
  EXPECT_EQ(Drawn(Bottle(), "drizzle"), "drizzle-3");
  harness.Seconds(0.4f);
  EXPECT_GT(TopAlpha(), 0.9f);  // back once poured
  for (const char* item : {"bacon", "bun-sesame-up"}) Layer(item);

  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->Completed()->gameObject().activeInHierarchy(); }, 3.0f));
  std::vector<std::string> codes;
  for (int n = 2; n <= 9; ++n) codes.push_back("2:hamburger_done_step_" + std::to_string(n));
  codes.push_back("2:gelato_done_step_10");  // the completed screen's own
  EXPECT_EQ(HamburgerSteps(), codes);
  EXPECT_EQ(DataCache::LiveItem().first, nullptr);
  EXPECT_EQ(Names(DataCache::LiveItem().second),
            (std::vector<std::string>{"bun-sesame-down", "lettuce", "beef-patty", "cheddar", "tomato", "ketchup",
                                      "bacon", "bun-sesame-up"}));
  // The completed screen shows a copy of the burger with its sauce poured to the end.
  engine::GameObject* copy = Ui()->Completed()->Item();
  ASSERT_NE(copy, nullptr);
  HamburgerDecor* shown = copy->GetComponent<HamburgerDecor>();
  ASSERT_NE(shown, nullptr);
  engine::SkeletonGraphic* sauce = shown->SauceSkeleton();
  ASSERT_TRUE(sauce->gameObject().activeSelf());
  EXPECT_TRUE(SauceSkin(sauce, "ketchup"));
  EXPECT_EQ(Drawn(sauce, "drizzle"), "drizzle-3");  // its last frame
  EXPECT_FALSE(Kitchen()->HamburgerView()->gameObject().activeSelf());
}

// A layer kind chosen again keeps its first place in the dish and shows the later choice.
TEST_F(HamburgerKitchen, AKindChosenAgainKeepsItsPlaceAndShowsTheLaterChoice) {
  HamburgerDecor* view = Kitchen()->HamburgerView();
  auto item = [](DecorType t, const char* name) {
    for (DecorItemSO* i : DecorItemData::GetDecorItemByType(t))
      if (i->name() == name) return i;
    return static_cast<DecorItemSO*>(nullptr);
  };
  view->ClearDecor();
  view->SetDecor(item(DecorType::Hamburger_CrustDown, "bun-sesame-down"));
  view->SetDecor(item(DecorType::Hamburger_Sauce, "mayo"));
  view->SetDecor(item(DecorType::Hamburger_Meat, "beef-patty"));
  view->SetDecor(item(DecorType::Hamburger_CrustDown, "bun-brioche-down"));
  EXPECT_EQ(Names(view->DecorItems().Values()), (std::vector<std::string>{"bun-brioche-down", "mayo", "beef-patty"}));
  EXPECT_EQ(view->_decorSlots[DecorType::Hamburger_CrustDown]->sprite()->name(), "bun-brioche-down_1");
  view->ClearDecor();
  EXPECT_TRUE(view->DecorItems().Values().empty());
  EXPECT_FALSE(view->_decorSlots[DecorType::Hamburger_Meat]->gameObject().activeSelf());
}

TEST_F(HamburgerKitchen, TheSauceStepCannotLockUp) {
  // First level, from the sauce: confirmed before the bottle has shown, then poured by dragging.
  Kitchen()->_startAt = 5;
  OpenKitchen();
  Choose("ketchup");
  Confirm();  // the bottle is still coming in
  EXPECT_TRUE(Sauce()->Confirmed());
  EXPECT_LT(PourTime(), 0.8f);
  ASSERT_TRUE(PourByDragging(6.0f));  // it passes its "showup" without stopping
  for (const char* item : {"bacon", "bun-sesame-up"}) Layer(item);
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->Completed()->gameObject().activeInHierarchy(); }, 3.0f));
  EXPECT_EQ(Bottle()->animationState()->timeScale, 0.0f);  // the last drag's release stopped the bottle
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->GamePlayLive()->gameObject().activeInHierarchy(); }, 6.0f));
  harness.Seconds(1.0f);
  Ui()->GamePlayLive()->gameObject().SetActive(false);  // the stream is not this test's

  // A second level in the same run: the bottle comes in and shows by itself, then pours.
  OpenKitchen();
  Choose("mustard");
  ASSERT_TRUE(harness.FramesUntil([] { return Sauce()->SauceEntry()->timeScale == 0.0f; }, 2.0f));
  EXPECT_NEAR(PourTime(), 0.8f, 0.05f);
  Confirm();
  ASSERT_TRUE(PourByDragging(6.0f));
  for (const char* item : {"bacon", "bun-sesame-up"}) Layer(item);
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->Completed()->gameObject().activeInHierarchy(); }, 3.0f));
  EXPECT_EQ(Names(DataCache::LiveItem().second), (std::vector<std::string>{"mustard", "bacon", "bun-sesame-up"}));
}

}  // namespace
