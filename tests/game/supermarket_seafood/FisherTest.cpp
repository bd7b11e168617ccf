// The fisher: the hook's catch box and its order, a shot that misses on the way down and catches
// on the way up, the catch popup (caption, offset side, badges), throwing back and cooking.
#include <gtest/gtest.h>

#include <string>

#include "SeaFixture.h"
#include "engine/ui/Text.h"
#include "game/supermarket_seafood/TestHomeSeafood.h"

namespace {

using sea::SeaTest;

// The sea is opened, waited on until the fisher is there, and then emptied, so that a test decides
// which creatures exist. Place puts a still creature on the hook or near it, Poll makes one catch
// check without a shot, and ShowPopup opens the popup without the pull-back.
class Fishing : public SeaTest {
 protected:
  void SetUp() override {
    SeaTest::SetUp();
    // Speeds are distances per second and a crossing is the canvas width plus 300, so at 10 a
    // creature hardly moves during a test.
    SetSpeeds(10);
    OpenSea();
    WaitForFisher();
    Sea()->StopCoroutine(Sea()->fishSpawnCoroutine);  // the sea to ourselves
    // The sea is cleared only after the spawning has stopped; the other way round a new creature
    // could still join.
    ClearSea();
  }
  // A still creature of that kind in play at a world position.
  static Fish* Place(FishSO* kind, engine::Vector3 at) {
    // Takes an object from the pool and enters it in the list by hand. It is never launched, so it
    // has no swim that could carry it away from the given position.
    Fish* fish = Sea()->pooler->GetObject<Fish>();
    Sea()->ListFish().emplace_back(fish);
    fish->fishSO = kind;
    fish->transform().SetPosition(at);
    return fish;
  }
  static engine::Vector3 HookAt() { return TheFisher()->hook->transform().position(); }
  // One poll of the hook where it hangs now.
  static Fish* Poll() {
    // Starting the check already looks once, before any frame passes. Stopping it at once leaves
    // exactly one look, whose result is the fisher's current fish.
    engine::RoutineHandle check = TheFisher()->hook->StartCheckFish();
    TheFisher()->hook->StopCheckFish(check);
    return TheFisher()->CurrentFish();
  }
  // The catch shown in the popup, as the pull-back opens it.
  void ShowPopup(Fish* fish) {
    // Set by hand because no shot has taken place; the popup's buttons act on the fisher's current
    // catch.
    TheFisher()->currentFish = engine::Ref<Fish>(fish);
    Layer()->CaughtFishPopUp(fish);
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(harness.FramesUntil([] { return Layer()->gameObject().activeSelf(); }, 2.0f));
    harness.Seconds(0.3f);
  }
  // Place keeps a pointer to the kind it is given, so the caller must hold the returned box in a
  // variable for as long as the creature is used.
  static FishSO Box(int width, int height) {
    FishSO box;
    box.Name = "box";
    box.Width = width;
    box.Height = height;
    return box;
  }
};

// A 100 by 60 box reaches 50 to each side and 30 up and down from its centre, so offsets of 49 and
// 29 are caught while 51 or 31 miss. If the scale counted, 2.5 would stretch the reach to 125 and
// the last case would be caught.
TEST_F(Fishing, TheHookCatchesInsideHalfTheBoxWhateverTheSwimmingScale) {
  FishSO box = Box(100, 60);
  struct Case {
    float dx, dy, scale;
    bool caught;
  } cases[] = {{49, 29, 1, true}, {-49, -29, 1, true},  {51, 0, 1, false},
               {0, 31, 1, false}, {49, 29, 2.5f, true}, {51, 0, 2.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " at scale " << c.scale);
    const engine::Vector3 hook = HookAt();
    Fish* fish = Place(&box, {hook.x + c.dx, hook.y + c.dy, 0});
    fish->transform().SetLocalScale({c.scale, c.scale, 1});
    EXPECT_EQ(Poll() == fish, c.caught);
    // Forgets the catch, so that the next poll cannot report the fish of this case.
    TheFisher()->currentFish = {};
    fish->gameObject().SetActive(false);
    Sea()->ListFish().clear();
  }
}

// All three creatures lie exactly on the hook, so distance cannot decide; only the order of the
// list and the active flag can.
TEST_F(Fishing, TheEarlierOfTwoCreaturesIsCaughtAndAnInactiveOneNever) {
  FishSO box = Box(200, 200);
  Fish* inactive = Place(&box, HookAt());
  // The inactive one comes first in the list, so the check has to step over it rather than stop
  // there.
  inactive->gameObject().SetActive(false);
  Fish* first = Place(&box, HookAt());
  Fish* second = Place(&box, HookAt());
  // If the pool handed out the same object twice, the comparison below would prove nothing.
  ASSERT_NE(first, second);
  EXPECT_EQ(Poll(), first);
  EXPECT_EQ(first->transform().parent(), TheFisher()->hook->RectTransform());  // hung on the hook
  EXPECT_EQ(second->transform().parent(), Sea()->FishContain());
}

// Follows one whole shot: down through an empty sea, a catch on the way up, and a popup that waits
// until the rope is back at rest.
TEST_F(Fishing, AMissOnTheWayDownCatchesOnTheWayUpAndThePopupOpensAtRest) {
  ASSERT_FLOAT_EQ(TheFisher()->RopeLength(), Fisher::kRopeRest);
  ui.Tap({540, 700});  // on the sea
  EXPECT_FALSE(TheFisher()->isFishing);
  ui.Tap({540, 700});  // a tap during the shot does nothing
  // The rope moves in steps of a frame, so one unit short of the bottom counts as reached.
  ASSERT_TRUE(harness.FramesUntil([] { return TheFisher()->RopeLength() >= Fisher::kRopeBottom - 1; }, 1.5f));
  EXPECT_EQ(TheFisher()->CurrentFish(), nullptr);
  harness.Seconds(0.3f);  // on the way up
  const float rising = TheFisher()->RopeLength();
  // Ten units above the bottom prove that the rope has turned and is being pulled in when the tuna
  // appears.
  ASSERT_LT(rising, Fisher::kRopeBottom - 10);
  Fish* tuna = Place(Kind("tuna"), HookAt());
  ASSERT_TRUE(harness.FramesUntil([tuna] { return TheFisher()->CurrentFish() == tuna; }, 0.2f));
  // The catch alone does not open the popup; that happens once the rope is back within a unit of
  // its resting length.
  EXPECT_FALSE(Layer()->gameObject().activeSelf());
  ASSERT_TRUE(harness.FramesUntil([] { return Layer()->gameObject().activeSelf(); }, 2.0f));
  EXPECT_NEAR(TheFisher()->RopeLength(), Fisher::kRopeRest, 1.0f);
  EXPECT_EQ(Layer()->notifiTxt->text(), "You've just caught a Tuna!!");
}

// The first letter is raised and the article follows the sound: "an" for the octopus, "a" for the
// others. A name such as kingcrab stays one word.
TEST_F(Fishing, TheCaptionNamesTheCatch) {
  EXPECT_EQ(CaughtFishLayer::Caption("octopus"), "You've just caught an Octopus!!");
  EXPECT_EQ(CaughtFishLayer::Caption("tuna"), "You've just caught a Tuna!!");
  EXPECT_EQ(CaughtFishLayer::Caption("kingcrab"), "You've just caught a Kingcrab!!");
}

TEST_F(Fishing, ATurnedCatchSitsOnThePlusSideOfThePopupAndTheBadgesFollowItsAd) {
  struct Case {
    const char* kind;
    bool turned;
  } cases[] = {{"lobster", true}, {"lobster", false}, {"octopus", true}, {"squid", false}};
  // The resting place is measured from here: a turned creature ends at the centre plus its kind's
  // OffSet, an unturned one at the centre minus it.
  const float center = Layer()->popUpCenter->anchoredPosition().x;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << (c.turned ? " turned" : ""));
    FishSO* kind = Kind(c.kind);
    Fish* fish = Place(kind, HookAt());
    fish->transform().SetLocalRotation(c.turned ? engine::Quaternion::Euler(0, 180, 0)
                                                : engine::Quaternion::identity());
    // The catch is made directly, without a poll, so the creature hangs on the hook with the
    // rotation set above.
    fish->GetFishCtrl()->GotCaught(TheFisher()->hook.Get());
    ShowPopup(fish);
    harness.Seconds(1.0f);
    EXPECT_NEAR(fish->RectTransform()->anchoredPosition().x, center + (c.turned ? kind->OffSet : -kind->OffSet), 0.01f);
    // Exactly one badge shows: on the cook button for a kind with Ads set, otherwise on the
    // throw-back button.
    EXPECT_EQ(Layer()->cookNowAdsImg->gameObject().activeSelf(), kind->Ads);
    EXPECT_EQ(Layer()->reselectAdsImg->gameObject().activeSelf(), !kind->Ads);
    // Throwing the catch back closes the popup, so that the next case starts from a free hook.
    ui.Click(&Layer()->reselectBtn->gameObject());
    harness.Seconds(0.6f);
  }
}

// A replacement comes at once and must remain the only one. The thrown creature goes back under
// the sea's container, inactive, and the fisher can fish again.
TEST_F(Fishing, ThrowingBackShrinksTheCatchAwayAndSpawnsExactlyOneCreature) {
  Fish* tuna = Place(Kind("tuna"), HookAt());
  ASSERT_EQ(Poll(), tuna);
  ShowPopup(tuna);
  ASSERT_TRUE(ui.Click(&Layer()->reselectBtn->gameObject()));
  ASSERT_EQ(Sea()->ListFish().size(), 1u);  // the replacement
  EXPECT_NE(Sea()->ListFish()[0].Get(), tuna);
  // A respawn after a swim takes 3 s, so six seconds would reveal a second creature queued by
  // mistake.
  harness.Seconds(6.0f);
  EXPECT_EQ(Sea()->ListFish().size(), 1u);
  EXPECT_FALSE(tuna->gameObject().activeSelf());
  EXPECT_EQ(tuna->transform().parent(), Sea()->FishContain());
  EXPECT_FALSE(Layer()->gameObject().activeSelf());
  EXPECT_TRUE(TheFisher()->isFishing);
  EXPECT_TRUE(TheFisher()->RopeCanvas()->gameObject().activeSelf());
}

TEST_F(Fishing, CookNowHandsTheCatchToTheKitchenAndAWaitingRespawnNeverComes) {
  const float width = Sea()->CanvasRectTransform()->rect().width;
  // The speed equals the length of a crossing, so the squid launched next is done after one
  // second.
  SetSpeeds(width + 300);
  Fish* swimmer = Launch(Kind("squid"));  // its swim ends in 1 s and queues a respawn
  Fish* tuna = Place(Kind("tuna"), HookAt());
  ASSERT_EQ(Poll(), tuna);
  ShowPopup(tuna);
  // Cooking is chosen only after the swim has ended, so a respawn is already waiting when fishing
  // stops.
  ASSERT_TRUE(harness.FramesUntil([swimmer] { return !swimmer->gameObject().activeSelf(); }, 1.5f));
  ASSERT_TRUE(ui.Click(&Layer()->cookNowBtn->gameObject()));
  EXPECT_EQ(Panel()->FishCaught(), tuna);
  EXPECT_EQ(tuna->transform().parent(), Panel()->FishContain());
  EXPECT_EQ(Panel()->CurrentStep(), 0);
  EXPECT_FALSE(Sea()->isFishing);
  ASSERT_TRUE(harness.FramesUntil([] { return !Sea()->gameObject().activeSelf(); }, 3.0f));
  EXPECT_TRUE(Panel()->CookFishPanel()->gameObject().activeSelf());
  harness.Seconds(5.0f);  // past the respawn's 3 s
  // The tuna is still in the pool's list although the kitchen has it, so it is left out. Any other
  // active object would be the respawn that should not come.
  for (auto& pooled : Sea()->pooler->m_PooledObjects) {
    if (pooled.Get() == &tuna->gameObject()) continue;
    EXPECT_FALSE(pooled->activeSelf()) << pooled->name();
  }
}

// A press on the sea would shoot, and this button lies on the same screen. The press alone must
// mark the click and leave the rope at rest; only the release closes the panel.
TEST_F(Fishing, TheBackButtonsPressDoesNotShootAndItsReleaseGoesHome) {
  const char* back = "Canvas/MakeSeaFoodPanel/FishingPanel/BackBtn";
  ASSERT_TRUE(ui.Press(back));
  EXPECT_TRUE(Ui()->Get<TestHomeSeafood>()->IsClicking());
  harness.Seconds(0.5f);
  EXPECT_FLOAT_EQ(TheFisher()->RopeLength(), Fisher::kRopeRest);  // no shot
  ui.Release();
  ASSERT_TRUE(harness.FramesUntil([] { return !Panel()->gameObject().activeSelf(); }, 3.0f));
  EXPECT_TRUE(Ui()->Home()->gameObject().activeSelf());
  EXPECT_FALSE(Sea()->isFishing);
}

}  // namespace
