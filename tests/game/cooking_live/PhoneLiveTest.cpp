// The phone widget of the live stream: the charm's swing with the scroll speed and the tap
// animations, never the same twice in a row, one at a time.
#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/anim/SkeletonData.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/PhoneLiveCtrl.h"

namespace {

// The fixture builds the smallest phone that can play a tap: a controller, a child object holding
// the skeleton, and a selector whose single model is that skeleton.
class PhoneLive : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    auto* go = engine::GameObject::Create<engine::RectTransform>("Phone");
    phone = go->AddComponent<PhoneLiveCtrl>();
    auto* model = engine::GameObject::Create<engine::RectTransform>("Model", go);
    graphic = model->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataAsset = engine::Resources::Load<engine::SkeletonData>("Skeletons/streamer");
    // The skeleton data is assigned first, so the graphic has its asset when it is initialised.
    graphic->Initialize(true);
    phone->_modelSelector = go->AddComponent<ModelSelector>();
    phone->_modelSelector->_models = {{graphic, nullptr}};
  }
  // Reads track 0 without a null check, so an animation must already be current there when a test
  // calls it.
  std::string Playing() const { return graphic->animationState()->GetCurrent(0)->animation().name; }

  engine::testing::Harness harness;
  PhoneLiveCtrl* phone = nullptr;
  engine::SkeletonGraphic* graphic = nullptr;
};

TEST_F(PhoneLive, TheCharmSwingsWithTheScrollSpeedWithinItsLimits) {
  struct Case {
    float velocity, angle;
  } cases[] = {{200, 1}, {4000, 10}, {-4000, -30}, {0, 0}, {-2000, -30}, {100000, 10}};
  // The limits are not symmetric: 4000 and 100000 both stop at 10, while -2000 and -4000 both stop
  // at -30.
  for (const auto& c : cases) EXPECT_NEAR(phone->CharmAngle(c.velocity), c.angle, 1e-4) << c.velocity;
}

TEST_F(PhoneLive, TapsAlternateTwoAnimationsOneAtATime) {
  phone->_animList = {"hungry", "surprise"};
  phone->OnTap();
  // Either name may come first, so the test keeps whichever was picked instead of expecting a
  // fixed one.
  const std::string first = Playing();
  EXPECT_FALSE(phone->CanPlayAnim());
  phone->OnTap();  // ignored while it plays
  EXPECT_EQ(Playing(), first);
  harness.Seconds(1.6f);
  EXPECT_EQ(Playing(), "idle");
  EXPECT_TRUE(phone->CanPlayAnim());
  phone->OnTap();
  // With two names and no immediate repeat, the second accepted tap can only give the other one:
  // after "hungry" it must be "surprise".
  EXPECT_NE(Playing(), first);
  phone->_animList.clear();
  EXPECT_EQ(phone->GetRandAnim(), "");
  EXPECT_TRUE(harness.log().ContainsSubstring(engine::LogLevel::Error, "has no animations to play"));
}

}  // namespace
