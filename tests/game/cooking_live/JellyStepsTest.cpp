// The six jelly steps on the real make screen, played by input: the choices, the pour, the
// fan's cooling, the release of the jelly, both toppings and the sprinkling, with what each step
// logs and leaves in the dish.
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/ui/Input.h"
#include "game/cooking_live/PourStep.h"
#include "game/cooking_live/Topping2Step.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"
#include "game/core/UserData.h"
#include "game/ui/SpringCtrl.h"

namespace {

using kitchen::KitchenTest;

std::vector<std::string> Names(const std::vector<DecorItemSO*>& items) {
  std::vector<std::string> out;
  for (const auto* i : items) out.push_back(i->name());
  return out;
}

TEST_F(KitchenTest, AWholeJellyIsMadeByInput) {
  OpenKitchen();
  player.MakeJelly("heart", "strawberry", "cherry", "sprinkles");
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->Completed()->gameObject().activeInHierarchy(); }, 3.0f));
  EXPECT_EQ(Names(DataCache::LiveItem().second),
            (std::vector<std::string>{"plate-white", "heart", "strawberry", "cherry", "sprinkles"}));
  ASSERT_NE(DataCache::LiveItem().first, nullptr);
  EXPECT_EQ(DataCache::LiveItem().first->name(), "heart-strawberry");
  // The dish glides onto the completed screen; the kitchen closes once that screen has faded in.
  CompletedPanel* completed = Ui()->Completed();
  ASSERT_NE(completed->Item(), nullptr);
  EXPECT_EQ(completed->Item()->transform().parent(), completed->_itemAttachment.Get());
  harness.Seconds(0.6f);
  EXPECT_FALSE(Panel()->gameObject().activeSelf());
  EXPECT_EQ(completed->Item()->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  // After its delay the live stream takes over.
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->GamePlayLive()->gameObject().activeInHierarchy(); }, 4.0f));
  EXPECT_EQ(DataCache::GameMode(), GamePlayMode::Jelly);
}

// The name of the animation the mold skeleton plays on track 0, "" when none.
std::string MoldAnimation() {
  engine::TrackEntry* entry = UIManager::Instance()->MakeJelly()->MoldSelection()->animationState()->GetCurrent(0);
  return entry ? entry->animation().name : "";
}

TEST_F(KitchenTest, ThePourEndsWithItsAnimationAndCoolingCountsHeldTime) {
  OpenKitchen();
  player.ChooseMold("heart");
  harness.Seconds(0.5f);
  player.Pick("mango");
  player.Done();
  EXPECT_EQ(MoldAnimation(), "heart");  // 1.2 s played at half speed
  harness.Seconds(2.2f);
  EXPECT_FALSE(Panel()->Fan()->gameObject().activeInHierarchy());
  harness.Seconds(0.3f);
  ASSERT_TRUE(Panel()->Fan()->gameObject().activeInHierarchy());

  // Two holds of 1 s: the jelly sets half a second into the second one.
  ProcessCtrl* timer = Panel()->TimeProcess();
  EXPECT_EQ(timer->MaxValue(), 1.5f);
  player.HoldFan(1.0f);
  harness.Seconds(0.5f);  // not held: no time counts
  EXPECT_NEAR(timer->CurrentValue(), 1.0f, 0.05f);
  EXPECT_NE(MoldAnimation(), "transform");
  player.HoldFan(0.4f);
  EXPECT_NE(MoldAnimation(), "transform");
  player.HoldFan(0.2f);
  EXPECT_EQ(MoldAnimation(), "transform");
}

TEST_F(KitchenTest, TheFanStaysInTheSafeAreaAndACancelledTouchLetsGo) {
  OpenKitchen();
  player.ChooseMold("star");
  player.PourWater("strawberry");
  FanCtrl* fan = Panel()->Fan();
  struct Case {
    engine::Vector2 to;
    engine::Vector3 expected;
  } corners[] = {{{3000, 4000}, {1080, 1920, 0}}, {{-3000, -4000}, {0, 0, 0}}, {{-3000, 4000}, {0, 1920, 0}}};
  for (const auto& c : corners) {
    ui.Drag({540, 960}, c.to, 20);
    EXPECT_EQ(fan->transform().position(), c.expected);
  }
  ui.Press({540, 960});
  harness.Frames(5);
  ASSERT_TRUE(fan->Held());
  const float held = fan->TimeFanMoved();
  engine::Input::PointerCancel();
  harness.Frames(2);
  EXPECT_FALSE(fan->Held());
  harness.Seconds(0.5f);
  EXPECT_NEAR(fan->TimeFanMoved(), held, 0.05f);  // no finger, no cooling
  EXPECT_TRUE(fan->_tutorialObject->activeSelf());
}

TEST_F(KitchenTest, TheJellyDropsOnTheThirdTapAndTheStepEndsAfterTheMoldFades) {
  OpenKitchen();
  player.ChooseMold("heart");
  player.PourWater("strawberry");
  player.Cool();
  engine::Image* jelly = Panel()->Jelly()->MukbangItemIcon();
  player.TapMold();
  player.TapMold();
  EXPECT_FALSE(jelly->gameObject().activeSelf());  // two taps: nothing drops yet
  auto* pour = Panel()->GetComponent<PourStep>();
  EXPECT_EQ(pour->TapsLeft(), 1);
  player.TapMold();
  ASSERT_TRUE(jelly->gameObject().activeSelf());
  auto* spring = jelly->GetComponent<SpringCtrl>();
  harness.Seconds(pour->_timePour - 0.1f);  // falling: no squash yet
  EXPECT_EQ(spring->currentScale, 0.0f);
  harness.Seconds(0.15f);
  EXPECT_NE(spring->currentScale, 0.0f);  // landed
  harness.Seconds(pour->_delayToNext - 0.15f);
  EXPECT_TRUE(Panel()->MoldTop()->gameObject().activeSelf());
  harness.Seconds(0.2f);
  EXPECT_FALSE(Panel()->MoldTop()->gameObject().activeSelf());
  EXPECT_EQ(Panel()->CurStep(), 4);
  // Taps on the mold after the release change nothing.
  EXPECT_EQ(pour->TapsLeft(), 0);
}

TEST_F(KitchenTest, NoSprinklesSkipsTheJarAndATimerSharedByTwoLevelsStartsAfresh) {
  OpenKitchen();
  player.MakeJelly("heart", "strawberry", "kiwi", "sprinkles");
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->Completed()->gameObject().activeSelf(); }, 3.0f));
  ASSERT_TRUE(harness.FramesUntil([] { return !Ui()->Completed()->gameObject().activeSelf(); }, 6.0f));
  Ui()->GamePlayLive()->gameObject().SetActive(false);  // the stream is over
  // The sprinkles left the shared timer full; the second level's cooling starts from zero.
  OpenKitchen();
  player.ChooseMold("star");
  player.PourWater("mango");
  ProcessCtrl* timer = Panel()->TimeProcess();
  EXPECT_EQ(timer->CurrentValue(), 0.0f);
  EXPECT_EQ(timer->MaxValue(), 1.5f);
  harness.Seconds(0.5f);
  EXPECT_NE(MoldAnimation(), "transform");  // no finger yet
  player.Cool();
  player.TurnOut();
  harness.Seconds(0.5f);
  player.Pick("cherry");
  player.Done();
  harness.Seconds(0.5f);
  EXPECT_EQ(timer->MaxValue(), 2.0f);
  EXPECT_EQ(timer->CurrentValue(), 0.0f);
  player.Pick("sprinkles");
  EXPECT_TRUE(Panel()->BlinkJar()->gameObject().activeSelf());
  player.Pick("blink0");
  EXPECT_FALSE(Panel()->BlinkJar()->gameObject().activeSelf());
  player.Done();
  harness.Seconds(0.5f);  // the bottom bar slides out, then no sprinkling
  EXPECT_FALSE(Panel()->GetComponent<Topping2Step>()->Sprinkling());
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->Completed()->gameObject().activeInHierarchy(); }, 1.5f));
  EXPECT_EQ(Names(DataCache::LiveItem().second).back(), "blink0");
  EXPECT_FALSE(Panel()->Jelly()->GetSlot(DecorType::Topping2)->gameObject().activeSelf());
}

TEST_F(KitchenTest, SprinklesThatNeedBuyingAreNotPreselected) {
  auto* sort = engine::Resources::Load<SortOrder>("SO/Sort/Topping2");
  ASSERT_NE(sort, nullptr);
  std::swap(sort->Items[0], sort->Items[3]);  // mint leaf (50 coins) first
  ASSERT_EQ(sort->Items[0]->name(), "mint-leaf");
  const int coins = UserData::Instance().GetCoin();
  OpenKitchen();
  player.MakeJelly("heart", "strawberry", "kiwi", "blink0");
  // Nothing was bought by the preselection; blink0 was tapped, so the dish ended.
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  EXPECT_FALSE(UserData::Instance().IsOwnedItem("mint-leaf"));
  EXPECT_TRUE(
      harness.log().ContainsSubstring(engine::LogLevel::Warning, "the first sprinkles 'mint-leaf' need buying"));
}

TEST_F(KitchenTest, TheFirstSprinklesShowTheirPicturesOnAFreshRun) {
  const auto* sorted = DecorItemData::GetSortedItems(DecorType::Topping2);
  ASSERT_NE(sorted, nullptr);
  ASSERT_EQ((*sorted)[0]->name(), "blink0");
  for (const DecorItemSO* item : *sorted) {
    EXPECT_NE(item->Icon, nullptr) << item->name();
    EXPECT_NE(item->ItemIMG, nullptr) << item->name();
  }
}

}  // namespace
