// The seafood kitchen: the five steps by taps with the boil timeline, the catch in the pot, the
// spices, the topping choice and the hand-over; a second catch in one run starts afresh.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SeaFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/StepIconCtrl.h"
#include "game/supermarket_seafood/Bowl.h"
#include "game/supermarket_seafood/FoodInPlate.h"
#include "game/supermarket_seafood/Kettle.h"
#include "game/supermarket_seafood/Spice.h"
#include "game/supermarket_seafood/SpiceCtrl.h"
#include "game/supermarket_seafood/Steam.h"
#include "game/supermarket_seafood/Stove.h"
#include "game/supermarket_seafood/ToppingSelectionScroll.h"
#include "game/ui/GiftPopup.h"
#include "game/ui/TransitionPanel.h"

namespace {

// Both paths end in a slash so that a test appends an object's name to tap it, as in K + "Stove".
// Under T the objects bear the names of the topping assets, so one string such as "lemon" serves
// for the tap and for the load from SO/Topping/.
const std::string K = "Canvas/MakeSeaFoodPanel/CookFishPanel/CookPanel/";
const std::string T = "Canvas/MakeSeaFoodPanel/CookFishPanel/FoodPresentation/Toppings/";

// Drives the kitchen from a catch made by hand. CookA leaves it at step 0, FirstThreeSteps takes
// it to step 3 and Boil to step 4, so they must be called in that order. A failed ASSERT in a
// helper returns from that helper alone, and the test that called it goes on.
class Kitchen : public sea::SeaTest {
 protected:
  // The base loads the scene and registers the types first; the kinds are loaded and changed after
  // that.
  void SetUp() override {
    SeaTest::SetUp();
    SetSpeeds(10);
  }
  // The sea opened, a creature of that kind caught and cooked now: the kitchen at its first step.
  Fish* CookA(const char* kind) {
    OpenSea();
    WaitForFisher();
    // The coroutines stop before the sea is emptied, so that none of them can put another creature
    // into it afterwards.
    Sea()->StopAllCoroutines();
    ClearSea();
    Fish* fish = Sea()->pooler->GetObject<Fish>();
    Sea()->ListFish().emplace_back(fish);
    // The kind is set before the catch is handled, and InitFish, which Launch would call, is left
    // out so the creature does not set off across the sea.
    fish->fishSO = Kind(kind);
    TheFisher()->currentFish = engine::Ref<Fish>(fish);
    fish->GetFishCtrl()->GotCaught(TheFisher()->hook.Get());
    Layer()->CaughtFishPopUp(fish);
    EXPECT_TRUE(harness.FramesUntil([] { return Layer()->gameObject().activeSelf(); }, 2.0f));
    harness.Seconds(0.3f);
    EXPECT_TRUE(ui.Click(&Layer()->cookNowBtn->gameObject()));
    EXPECT_TRUE(harness.FramesUntil([] { return !Sea()->gameObject().activeSelf(); }, 3.0f));
    return fish;
  }
  static StepState Icon(int i) { return Panel()->_stepBar->GetStepIcon(i)->State(); }
  static std::string Anim(SkeletonGraphicAnim* anim) { return anim->CurrentAnimation(); }
  // Kettle, catch and spices by taps, each step waited out.
  void FirstThreeSteps() {
    ASSERT_TRUE(ui.Click(K + "Kettle"));
    harness.Seconds(3.05f);
    ASSERT_EQ(Panel()->CurrentStep(), 1);
    harness.Seconds(0.55f);
    ASSERT_TRUE(Panel()->FishHand()->gameObject().activeSelf());
    ASSERT_TRUE(ui.Click(K + "FishBtn"));
    harness.Seconds(1.05f);
    ASSERT_EQ(Panel()->CurrentStep(), 2);
    ASSERT_TRUE(ui.Click(K + "Bowl"));
    harness.Seconds(2.55f);
    ASSERT_EQ(Panel()->CurrentStep(), 3);
  }
  // The stove lit and the boil waited out to the topping step.
  void Boil() {
    ASSERT_TRUE(ui.Click(K + "Stove"));
    ASSERT_TRUE(harness.FramesUntil([] { return Panel()->CurrentStep() == 4; }, 8.0f));
  }
};

TEST_F(Kitchen, TheFiveStepsByTapsWithTheBoilTimelineAndTheHandOver) {
  Fish* tuna = CookA("tuna");
  EXPECT_EQ(Icon(0), StepState::Process);
  EXPECT_EQ(Icon(1), StepState::Wait);
  ui.Click(K + "Bowl");  // not its step: nothing happens
  ui.Click(K + "Stove");
  // Longer than the 2.55 s the bowl's own step is given, so a tap wrongly accepted would have time
  // to show.
  harness.Seconds(3.0f);
  EXPECT_EQ(Panel()->CurrentStep(), 0);
  FirstThreeSteps();
  EXPECT_EQ(Icon(2), StepState::Done);
  EXPECT_EQ(Icon(3), StepState::Process);
  SkeletonGraphicAnim* stove = Panel()->Stove()->anim.Get();
  SkeletonGraphicAnim* body = tuna->GetFishCtrl()->SkeletonAnim();
  EXPECT_EQ(Anim(stove), "idle_1");

  TransitionPanel* transition = Ui()->Transition();
  ASSERT_TRUE(ui.Click(K + "Stove"));  // t = 1 frame
  // From here the waits add up, and each event is caught between two checks. The stove still opens
  // at about 0.6 s and burns by 0.7 s, so moving one wait shifts every later check.
  harness.Seconds(0.6f);
  EXPECT_EQ(Anim(stove), "open");
  harness.Seconds(0.1f);
  EXPECT_EQ(Anim(stove), "fire");
  harness.Seconds(1.6f);  // 2.32 s
  EXPECT_NE(Anim(body), "boiled");
  harness.Seconds(0.12f);
  EXPECT_EQ(Anim(body), "boiled");
  // The angle is taken once the boiled animation is on and compared exactly: unchanged at about
  // 3.6 s, different 0.15 s later, which places the start of the shivering between the two.
  const float z = tuna->transform().localEulerAngles().z;
  harness.Seconds(1.2f);  // 3.62 s
  EXPECT_FLOAT_EQ(tuna->transform().localEulerAngles().z, z);
  harness.Seconds(0.15f);
  EXPECT_NE(tuna->transform().localEulerAngles().z, z);  // shivering
  harness.Seconds(1.15f);                                // 4.92 s
  EXPECT_FALSE(transition->gameObject().activeSelf());
  harness.Seconds(0.15f);  // a frame at most past 5 s for each of the three chained waits
  EXPECT_TRUE(transition->gameObject().activeSelf());
  ASSERT_TRUE(harness.FramesUntil([] { return Panel()->FoodPresentation()->gameObject().activeSelf(); }, 2.0f));
  EXPECT_FALSE(Panel()->Cook()->gameObject().activeSelf());
  EXPECT_EQ(Panel()->FishInPlate()->foodImage->sprite(), Kind("tuna")->Steps[0]);
  EXPECT_EQ(Panel()->CurrentStep(), 3);  // the step ends with the transition
  ASSERT_TRUE(harness.FramesUntil([] { return Panel()->CurrentStep() == 4; }, 2.0f));

  EXPECT_FALSE(Panel()->DoneToppingBtn()->gameObject().activeSelf());
  ToppingSelectionScroll* list = Panel()->toppingSelection.Get();
  // The second pass shows that a new choice replaces the first: plate, picture and mark all move
  // from lemon to herb, and herb is what the hand-over below must carry.
  for (const char* name : {"lemon", "herb"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(ui.Click(T + name));
    auto* lemonOrHerb = engine::Resources::Load<ToppingSO>(std::string("SO/Topping/") + name);
    EXPECT_EQ(Panel()->ToppingInPlate()->toppingSO, lemonOrHerb);
    EXPECT_EQ(Panel()->ToppingInPlate()->foodImage->sprite(), lemonOrHerb->Steps[0]);
    // The mark is a single object moved under the chosen entry, so its parent's name tells which
    // one is selected.
    EXPECT_EQ(list->markObject->transform().parent()->gameObject().name(), name);
    EXPECT_TRUE(list->markObject->activeSelf());
    EXPECT_TRUE(Panel()->DoneToppingBtn()->gameObject().activeSelf());
  }
  ASSERT_TRUE(ui.Click(&Panel()->DoneToppingBtn()->gameObject()));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Icon(i), StepState::Done) << i;
  CompletedPanel* completed = Ui()->Completed();
  EXPECT_TRUE(completed->gameObject().activeSelf());
  EXPECT_EQ(completed->Mode(), GamePlayMode::Seafood);
  ASSERT_NE(completed->Item(), nullptr);
  // Kept to compare by pointer after the second press: a dish made again would be another object.
  engine::GameObject* dish = completed->Item();
  EXPECT_EQ(Ui()->Get<GamePlayLivePanel>()->GetFishSO(), Kind("tuna"));
  EXPECT_EQ(Ui()->Get<GamePlayLivePanel>()->GetToppingSO(), engine::Resources::Load<ToppingSO>("SO/Topping/herb"));
  ui.Click(&Panel()->DoneToppingBtn()->gameObject());  // a second press completes nothing more
  EXPECT_EQ(completed->Item(), dish);
}

TEST_F(Kitchen, ATunaStopsItsAnimationInThePotAndOthersKeepTheirs) {
  // Both kinds run in one scene, so the second CookA starts from a kitchen left in mid-step and
  // relies on the reset inside OpenSea.
  for (const char* kind : {"tuna", "octopus"}) {
    SCOPED_TRACE(kind);
    Fish* fish = CookA(kind);
    ASSERT_TRUE(ui.Click(K + "Kettle"));
    harness.Seconds(3.6f);
    ASSERT_TRUE(ui.Click(K + "FishBtn"));
    harness.Seconds(1.6f);  // the arc, the water and the settling are over
    const bool tuna = std::string(kind) == "tuna";
    EXPECT_FLOAT_EQ(fish->GetFishCtrl()->SkeletonAnim()->SkeletonGraphic()->timeScale, tuna ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(Panel()->WaterImg()->transform().AsRectTransform()->anchoredPosition().y, FishCtrl::kPotWaterY);
    const engine::Vector3 pot = Panel()->PotCenter()->position();
    EXPECT_NEAR(fish->transform().position().x, pot.x, 1.0f);
    EXPECT_NEAR(fish->transform().position().y, pot.y, 11.0f);  // bobbing over it
  }
}

TEST_F(Kitchen, SpicesFlyOneAfterAnotherAndStopAtTheirDistance) {
  CookA("squid");
  ASSERT_TRUE(ui.Click(K + "Kettle"));
  harness.Seconds(3.6f);
  ASSERT_TRUE(ui.Click(K + "FishBtn"));
  harness.Seconds(1.05f);
  ASSERT_TRUE(ui.Click(K + "Bowl"));
  const auto& spices = Panel()->Bowl()->listSpice;
  const std::size_t n = spices.size();
  ASSERT_GE(n, 3u);
  // A start of -1 means not yet seen flying. The position is recorded only in flight, so last
  // holds the final point before landing; by the end the spice hangs under another parent, and its
  // anchored position could not be compared with the start.
  std::vector<float> started(n, -1);
  std::vector<engine::Vector2> last(n);
  std::vector<bool> landed(n, false);
  for (float t = 0; t < 2.0f; t += 1.0f / 60) {
    harness.Frame();
    for (std::size_t i = 0; i < n; ++i) {
      SpiceCtrl* ctrl = spices[i]->SpiceCtrl();
      if (ctrl->IsFlying()) {
        if (started[i] < 0) started[i] = t;
        last[i] = spices[i]->RectTransform()->anchoredPosition();
      } else if (started[i] >= 0) {
        landed[i] = true;
      }
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(started[i], 0);
    ASSERT_TRUE(landed[i]);
    if (i > 0) {
      EXPECT_GE(started[i], started[i - 1]);
    }
    const engine::Vector2 from = spices[i]->spiceStartPos;
    const engine::Vector2 end = spices[i]->SpiceCtrl()->endPoint;
    // Straight-line lengths from the spice's start, to the end point and to the last point seen in
    // flight.
    const float reach = std::hypot(end.x - from.x, end.y - from.y);
    const float travelled = std::hypot(last[i].x - from.x, last[i].y - from.y);
    EXPECT_LT(travelled, reach);       // the step that would pass the end is not taken
    EXPECT_GT(travelled, reach - 60);  // one frame's step short of it at most
    EXPECT_EQ(spices[i]->transform().parent(), spices[i]->stoveRect.Get());
  }
  // 0.02 s apart, each wait ending on a frame.
  EXPECT_GE(started[n - 1] - started[0], 0.02f * (n - 1));
  // With three spices there are two gaps, so the spread must lie between 0.04 s and about 0.074 s.
  // At 60 frames a second a 0.02 s wait that ends on its second frame takes 0.033 s, giving 0.067
  // s.
  EXPECT_LE(started[n - 1] - started[0], (0.02f + 1.0f / 60) * (n - 1) + 0.001f);
  harness.Seconds(2.0f);
  for (auto& s : spices) {
    const engine::Vector2 at = s->RectTransform()->anchoredPosition(), to = s->destination->anchoredPosition();
    EXPECT_NEAR(at.x, to.x, 0.5f);
    EXPECT_NEAR(at.y, to.y, 10.5f);  // bobbing
  }
}

TEST_F(Kitchen, ASecondCatchInOneRunStartsAFreshKitchenAndReturnsTheFirstToThePool) {
  Ui()->GiftPopup()->_delayShowGift = 1000;  // no viewer's gift over the second kitchen
  Fish* first = CookA("tuna");
  FirstThreeSteps();
  Boil();
  ASSERT_TRUE(ui.Click(T + "lemon"));
  ASSERT_TRUE(ui.Click(&Panel()->DoneToppingBtn()->gameObject()));
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->GamePlayLive()->gameObject().activeSelf(); }, 6.0f));
  harness.Seconds(1.0f);
  // The casts to the common base let two screen types share one braced list, whose elements must
  // have a single type.
  for (engine::Component* screen :
       {static_cast<engine::Component*>(Ui()->GamePlayLive()), static_cast<engine::Component*>(Ui()->Completed())})
    screen->gameObject().SetActive(false);

  // Called directly so the return to the pool can be checked before CookA, which resets the panel
  // again through OpenSea; two resets in a row must therefore do no harm.
  Panel()->ResetPanel();  // the next entry gives the cooked catch back to the pool
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(first->transform().parent(), Sea()->FishContain());
  EXPECT_EQ(Panel()->FishCaught(), nullptr);
  // The pool may hand out the same object again, so the two catches are not compared by pointer;
  // the kind at the hand-over tells them apart.
  Fish* second = CookA("lobster");
  EXPECT_EQ(Panel()->FishCaught(), second);
  EXPECT_EQ(Panel()->CurrentStep(), 0);
  EXPECT_EQ(Icon(0), StepState::Process);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(Icon(i), StepState::Wait) << i;
  EXPECT_TRUE(Panel()->Cook()->gameObject().activeSelf());
  EXPECT_FALSE(Panel()->FoodPresentation()->gameObject().activeSelf());
  EXPECT_TRUE(Panel()->Kettle()->gameObject().activeSelf());
  EXPECT_EQ(Panel()->Kettle()->RectTransform()->anchoredPosition(), Panel()->Kettle()->kettleStartPos);
  EXPECT_TRUE(Panel()->Bowl()->gameObject().activeSelf());
  EXPECT_EQ(Panel()->Bowl()->RectTransform()->anchoredPosition(), Panel()->Bowl()->bowlStartPos);
  // The first run moved the spices under the stove's rect. Both parent and position are checked,
  // because an anchored position means the same place only under the same parent.
  for (auto& s : Panel()->Bowl()->listSpice) {
    EXPECT_EQ(s->transform().parent(), Panel()->Bowl()->spiceContain.Get());
    EXPECT_EQ(s->RectTransform()->anchoredPosition(), s->spiceStartPos);
  }
  // The spice step leaves the stove at idle_1, so idle_0 shows that it was reset.
  EXPECT_EQ(Anim(Panel()->Stove()->anim.Get()), "idle_0");
  EXPECT_FALSE(Panel()->Steam()->gameObject().activeSelf());
  EXPECT_FALSE(Panel()->DoneToppingBtn()->gameObject().activeSelf());
  EXPECT_FALSE(Panel()->ToppingInPlate()->gameObject().activeSelf());
  // The whole path runs again, since a leftover from the first dish might show only when a step is
  // played.
  FirstThreeSteps();
  Boil();
  ASSERT_TRUE(ui.Click(T + "garlic"));
  ASSERT_TRUE(ui.Click(&Panel()->DoneToppingBtn()->gameObject()));
  EXPECT_EQ(Ui()->Get<GamePlayLivePanel>()->GetFishSO(), Kind("lobster"));
}

TEST_F(Kitchen, ToppingsWithFewerFramesThanADishAreReported) {
  OpenSea();  // the screen checks the shipped toppings against the shipped dishes at creation
  EXPECT_FALSE(harness.log().ContainsSubstring(engine::LogLevel::Error, "ToppingSO"));
  // Cleared so that the count at the end covers the two direct calls alone.
  harness.log().Clear();
  FishSO three, four;
  three.Steps.resize(3);
  four.Steps.resize(4);
  ToppingSO short3, long4;
  short3.Steps.resize(3);
  long4.Steps.resize(4);
  // Only the three-frame topping with the four-frame dish falls short, hence 1. A topping with
  // more frames than the dish is accepted, so the next call, with just the three-frame dish, gives
  // 0 and logs nothing.
  EXPECT_EQ(MakeSeaFoodPanel::CheckToppingFrames({&three, &four}, {&short3, &long4}), 1);
  EXPECT_EQ(MakeSeaFoodPanel::CheckToppingFrames({&three}, {&short3, &long4}), 0);
  EXPECT_EQ(harness.log().Texts(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
