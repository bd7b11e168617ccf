// The decoration room's parts off the scene: the piece's variants and the variant a purchase
// stores, the names of pieces, the interstitial on leaving, and the character's follow of its
// nearest standing point.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/media/Sprite.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/core/DecorRoomUtils.h"
#include "game/progression/DecorRoomModePanel.h"
#include "game/progression/FurnitureSO.h"
#include "game/progression/SmoothFollow.h"

namespace {

// With a default look, Items[0] is the plain sprite and variants are counted from Items[1]:
// {plain, a, b} has two variants and GetItemAt(0) is a. Without one, variant 0 is Items[0] itself.
TEST(FurnitureSO, VariantsSkipTheDefaultLookAndAPurchaseStoresOneInRange) {
  engine::Sprite plain, a, b;
  struct Case {
    const char* name;
    bool hasDefault;
    std::vector<engine::Sprite*> items;
    int variants;
    engine::Sprite* at0;
    engine::Sprite* at1;
    int purchase;
  };
  // The expected purchase index is 1 when there is a default and 0 when there is none, clamped to
  // the last variant. One variant therefore turns 1 into 0, and a piece with only a default still
  // gives 0 although GetItemAt(0) is then null.
  const std::vector<Case> cases = {
      {"default and two variants", true, {&plain, &a, &b}, 2, &a, &b, 1},
      {"default and one variant (clamped)", true, {&plain, &a}, 1, &a, nullptr, 0},
      {"no default", false, {&a, &b}, 2, &a, &b, 0},
      {"default only", true, {&plain}, 0, nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FurnitureSO so;
    so.HasDefaultItem = c.hasDefault;
    so.Items = c.items;
    EXPECT_EQ(so.VariantCount(), c.variants);
    EXPECT_EQ(so.GetItemAt(0), c.at0);
    EXPECT_EQ(so.GetItemAt(1), c.at1);
    // The scene tests read -1 as the used variant of a piece not bought, so a negative index has
    // to give null rather than reach into the vector.
    EXPECT_EQ(so.GetItemAt(-1), nullptr);
    EXPECT_EQ(so.PurchaseIndex(), c.purchase);
  }
  // HasDefaultItem is left unset, so the throw also depends on it starting as false. Having an
  // item in the list does not make that item a default.
  FurnitureSO none;
  none.Items = {&a};
  EXPECT_THROW(
      {
        try {
          none.GetDefaultItem();
        } catch (const std::logic_error& e) {
          // The text is checked here and the exception rethrown, because EXPECT_THROW checks only
          // the type and would fail if the exception ended in this catch.
          EXPECT_STREQ(e.what(), "This furniture does not have default item");
          throw;
        }
      },
      std::logic_error);
}

TEST(DecorRoomUtils, NamesOfPieces) {
  // The number is dropped only when the id has a single dash. "front-door-1" has two and keeps its
  // whole text in the key.
  EXPECT_EQ(DecorRoomUtils::GetKeyLocalization("door-1"), "DR.door");
  EXPECT_EQ(DecorRoomUtils::GetKeyLocalization("sofa"), "DR.sofa");
  EXPECT_EQ(DecorRoomUtils::GetKeyLocalization("front-door-1"), "DR.front-door-1");
  // The split is at the last dash, so "a-b-3" gives "a-b" and 3, and a space after the number is
  // accepted. With no dash the name is lost too: the result is an empty string and 0, not "sofa"
  // and 0.
  EXPECT_EQ(DecorRoomUtils::SplitFurnitureData("sofa-12 "), std::make_pair(std::string("sofa"), 12));
  EXPECT_EQ(DecorRoomUtils::SplitFurnitureData("a-b-3"), std::make_pair(std::string("a-b"), 3));
  EXPECT_EQ(DecorRoomUtils::SplitFurnitureData("sofa"), std::make_pair(std::string(), 0));
  // Both door parts have to go; removing just the first would leave "door-kitchen".
  EXPECT_EQ(DecorRoomUtils::TakeApartRoomId("door-door-kitchen"), "kitchen");
}

TEST(DecorRoomModePanel, TheInterstitialOnLeavingFollowsTheRemoteValue) {
  struct Case {
    int remote, bought;
    const char* placement;
  };
  // Value 1 names the same placement with or without purchases, while 2 tells a visit with a
  // purchase from one without.
  for (const Case& c : std::vector<Case>{{2, 1, "quit-decor-room-buy-item"},
                                         {2, 0, ""},
                                         {1, 0, "quit-decor-room"},
                                         {1, 3, "quit-decor-room"},
                                         {0, 2, ""},
                                         {3, 2, ""}}) {
    SCOPED_TRACE(std::to_string(c.remote) + " after " + std::to_string(c.bought));
    EXPECT_EQ(DecorRoomModePanel::QuitInterPlacement(c.remote, c.bought), c.placement);
  }
}

// A follower with two standing points at x = -100 and x = 100.
class Follow : public ::testing::Test {
 protected:
  // The body starts exactly on the right point, and one frame runs after the targets and
  // thresholds are set, so each test begins with a follower at rest at x = 100.
  void SetUp() override {
    game::RegisterGameTypes();
    left = engine::GameObject::Create("Left");
    right = engine::GameObject::Create("Right");
    left->transform().SetPosition({-100, 0, 0});
    right->transform().SetPosition({100, 0, 0});
    body = engine::GameObject::Create("Body");
    body->transform().SetPosition({100, 0, 0});
    follow = body->AddComponent<SmoothFollow>();
    follow->_targets = {engine::Ref<engine::Transform>(&left->transform()),
                        engine::Ref<engine::Transform>(&right->transform())};
    follow->_distanceThreshold = 20;
    follow->_startMoveThreshold = 2;
    harness.Frame();
  }
  float X() const { return body->transform().position().x; }

  engine::testing::Harness harness;
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;
  engine::GameObject* body = nullptr;
  SmoothFollow* follow = nullptr;
};

TEST_F(Follow, ChasesTheNearestPointWithOneShotCallbacksAndFacesWhereItGoes) {
  int starts = 0, stops = 0;
  follow->onStartMove = [&] { ++starts; };
  follow->onStopMove = [&] { ++stops; };
  // From x = -40 the left point is 60 away sideways and the right one 140, so the target changes.
  // 60 is also beyond the distance threshold of 20.
  body->transform().SetPosition({-40, 30, 0});  // nearer the left point, and above it
  // Set before the next frame, since both points are at height 0 and the walk would otherwise be
  // free to pull the body down from 30.
  follow->_freezeY = true;
  harness.Frame();
  EXPECT_TRUE(follow->IsMoving());
  EXPECT_EQ(follow->CurrentTarget(), &left->transform());
  EXPECT_GT(body->transform().localScale().x, 0.0f);  // going left
  harness.Seconds(3.0f);
  EXPECT_FALSE(follow->IsMoving());
  EXPECT_NEAR(X(), -100.0f, 2.0f);
  EXPECT_EQ(body->transform().position().y, 30.0f);  // height frozen
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(stops, 1);
  // The callbacks are emptied once they have fired, so a caller that wants to hear of the next
  // walk must set them again.
  EXPECT_FALSE(follow->onStartMove);
  EXPECT_FALSE(follow->onStopMove);

  body->transform().SetPosition({60, 30, 0});  // nearer the right point: it walks right, mirrored
  harness.Frame();
  EXPECT_TRUE(follow->IsMoving());
  EXPECT_LT(body->transform().localScale().x, 0.0f);
  harness.Seconds(3.0f);
  EXPECT_NEAR(X(), 100.0f, 2.0f);
  EXPECT_EQ(starts, 1);  // cleared after the first call
}

TEST_F(Follow, SmallMovesOfThePointAreIgnoredAndALockedFollowerStays) {
  right->transform().SetPosition({110, 0, 0});  // within the distance threshold
  harness.Seconds(1.0f);
  EXPECT_FALSE(follow->IsMoving());
  EXPECT_EQ(X(), 100.0f);

  // Once disabled, the follower ignores a gap of 60, three times the threshold. Enabling it again
  // is enough to make it catch up, with no need for the point to move a second time.
  follow->SetEnabled(false);
  right->transform().SetPosition({160, 0, 0});
  harness.Seconds(1.0f);
  EXPECT_EQ(X(), 100.0f);
  follow->SetEnabled(true);
  harness.Seconds(2.0f);
  EXPECT_NEAR(X(), 160.0f, 2.0f);
}

}  // namespace
