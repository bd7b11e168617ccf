// Transform tweens: world and local moves, single axes, scale and rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::GameObject;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;

// Each test gets its own harness, and the frame length of 0.125 s is exact in binary, which lets
// many positions be compared with plain equality.
class TransformTweens : public ::testing::Test {
 protected:
  void Play(float seconds) {
    // Rounds to the nearest whole number of frames, so a division that lands slightly low does not
    // lose one.
    for (int i = 0; i < static_cast<int>(seconds / 0.125f + 0.5f); ++i) h.Frame(0.125f);
  }
  // Distance between two angles in degrees, whichever turn they are read in.
  static float AngleGap(float a, float b) {
    // The remainder drops full turns and the minimum picks the shorter side. For 350 and 10 the
    // difference is 340, and 360 - 340 gives 20; for 359.999 and 0 the gap is about 0.001.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::fmin(d, 360.0f - d);
  }
  engine::testing::Harness h;
};

TEST_F(TransformTweens, WorldMoveUnderAMovedParentEndsAtTheWorldPoint) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  GameObject* child = GameObject::Create("Child", parent);
  // The end point is in world space while the parent sits at x = 10. The child goes from world x
  // 10 to 20, so it passes 15 and finishes at local x 20 - 10 = 10.
  Tweens::Move(child->transform(), Vector3{20, 4, 0}, 1.0f);
  Play(0.5f);
  EXPECT_EQ(child->transform().position(), (Vector3{15, 2, 0}));
  Play(0.5f);
  EXPECT_EQ(child->transform().localPosition(), (Vector3{10, 4, 0}));
}

TEST_F(TransformTweens, SingleAxisMovesLeaveTheOtherAxesFree) {
  GameObject* go = GameObject::Create("Label");
  go->transform().SetLocalPosition({1, 2, 3});
  // Two tweens drive one transform at once, so each may write only its own axis; writing a whole
  // vector would undo the other's work.
  Tweens::MoveY(go->transform(), 10.0f, 1.0f);
  Tweens::LocalMoveZ(go->transform(), 7.0f, 1.0f);
  Play(0.5f);
  // Changes x from outside halfway through, keeping the y and z the tweens have reached. If either
  // tween restored x from its start, the final x would be 1 instead of 5.
  go->transform().SetLocalPosition({5, go->transform().localPosition().y, go->transform().localPosition().z});
  Play(0.5f);
  EXPECT_EQ(go->transform().localPosition(), (Vector3{5, 10, 7}));
}

TEST_F(TransformTweens, ScaleStartsFromTheScaleAtItsStart) {
  GameObject* go = GameObject::Create("Pop");
  Tweens::Scale(go->transform(), Vector3{3, 2, 1}, 1.0f).SetDelay(0.5f);
  go->transform().SetLocalScale({1, 0, 1});  // set before the delay ends
  // Half a second of delay and half a second of tween. The y scale runs from 0 to 2 and stands at
  // 1; had the start been read at creation, it would be 1.5.
  Play(1.0f);
  EXPECT_EQ(go->transform().localScale(), (Vector3{2, 1, 1}));
}

TEST_F(TransformTweens, RotationTakesTheShortWayAcrossZero) {
  GameObject* go = GameObject::Create("Dial");
  go->transform().SetLocalEulerAngles({0, 0, 350});
  // From 350 to 10 the short way is 20 degrees through zero. Plain interpolation of the numbers
  // would pass 180 at the halfway point.
  Tweens::LocalRotate(go->transform(), Vector3{0, 0, 10}, 1.0f);
  Play(0.5f);
  EXPECT_LT(AngleGap(go->transform().localEulerAngles().z, 0.0f), 1e-3f);
  Play(0.5f);
  EXPECT_LT(AngleGap(go->transform().localEulerAngles().z, 10.0f), 1e-3f);
}

TEST_F(TransformTweens, SwingPingPongsSixLegsAndEndsWhereItBegan) {
  GameObject* phone = GameObject::Create("Phone");
  bool done = false;
  // Each leg lasts exactly one frame. An even number of yoyo legs ends at the start angle, an odd
  // number would end at -8.
  Tweens::Rotate(phone->transform(), Vector3{0, 0, -8}, 0.125f).SetLoops(6, LoopType::Yoyo).OnComplete([&] {
    done = true;
  });
  Play(0.125f);
  EXPECT_LT(AngleGap(phone->transform().eulerAngles().z, -8.0f), 1e-3f);
  Play(0.125f);
  EXPECT_LT(AngleGap(phone->transform().eulerAngles().z, 0.0f), 1e-3f);
  // Four more legs bring the total to six, or 0.75 s.
  Play(0.5f);
  EXPECT_TRUE(done);
  EXPECT_LT(AngleGap(phone->transform().eulerAngles().z, 0.0f), 1e-3f);
}

TEST_F(TransformTweens, TargetDefaultsToTheObjectAndCanBeMovedElsewhere) {
  GameObject* tool = GameObject::Create("Tool");
  GameObject* item = GameObject::Create("Item");
  Tweens::Scale(tool->transform(), 0.0f, 1.0f);
  // SetTarget replaces the default target and does not add a second one. That is why each kill
  // below returns 1, although both tweens scale the same object.
  Tweens::Scale(tool->transform(), 2.0f, 1.0f).SetTarget(item);
  EXPECT_TRUE(Tweens::IsTweening(tool));
  // No frame has been played yet, so tweens can be found and killed by target from the moment they
  // are created.
  EXPECT_EQ(Tweens::Kill(item), 1);
  EXPECT_EQ(Tweens::Kill(tool), 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
