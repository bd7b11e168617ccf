// Follower titles: the title reached, the first-run store, announcements, rows.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/AchieLine.h"
#include "game/cooking_live/AchievementPanel.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"

namespace {

// The panel is built on an inactive object, so it gets its title table before it can wake. The
// three thresholds 0, 100 and 1000 are what the cases below step across.
class AchievementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    auto* go = engine::GameObject::Create<engine::RectTransform>("AchievementPanel");
    go->SetActive(false);
    panel = go->AddComponent<AchievementPanel>();
    panel->_achievements = {{0, "A.t0"}, {100, "A.t1"}, {1000, "A.t2"}};
  }
  // UserData takes only a change in followers, so the difference to the present count is added:
  // from 200, a call with 1500 adds 1300. The result is n whatever the count was before.
  void SetFollowers(int n) { UserData::Instance().AddFollowers(n - UserData::Instance().GetFollowers()); }

  engine::testing::Harness harness;
  AchievementPanel* panel = nullptr;
};

TEST_F(AchievementTest, TitleReachedWalksFromTheHighestThreshold) {
  // Thresholds are inclusive: 99 still gives A.t0 and 100 gives A.t1. A count under every
  // threshold, such as -5, is expected to give the last title.
  struct Case {
    int followers;
    const char* key;
  } cases[] = {{0, "A.t0"}, {99, "A.t0"}, {100, "A.t1"}, {999, "A.t1"}, {1000, "A.t2"}, {50000, "A.t2"}, {-5, "A.t2"}};
  for (const auto& c : cases) EXPECT_EQ(panel->GetAchievenment(c.followers), c.key) << c.followers;
}

TEST_F(AchievementTest, FirstRunStoresTheStartingTitleAndAnnouncesNothing) {
  // The key must be absent here, because a stored title would send HasNewAchievement down its
  // comparing path instead of the first-run one.
  ASSERT_FALSE(engine::Preferences::HasKey(AchievementPanel::ACHIEVE_KEY));
  EXPECT_FALSE(panel->HasNewAchievement());
  EXPECT_EQ(engine::Preferences::GetString(AchievementPanel::ACHIEVE_KEY), "A.t0");
  EXPECT_TRUE(panel->IsUsingAchie("A.t0"));
}

TEST_F(AchievementTest, PassingTwoThresholdsAnnouncesOnlyTheHigherOnce) {
  // This first call stores A.t0. Without it the call after the jump to 1500 would itself be the
  // first run and announce nothing.
  EXPECT_FALSE(panel->HasNewAchievement());
  SetFollowers(1500);
  EXPECT_TRUE(panel->HasNewAchievement());
  // Saving the title is what ends the announcement: the next HasNewAchievement finds A.t2 both
  // stored and reached.
  panel->SaveCurrentAchie();
  EXPECT_EQ(engine::Preferences::GetString(AchievementPanel::ACHIEVE_KEY), "A.t2");
  EXPECT_FALSE(panel->HasNewAchievement());
  EXPECT_TRUE(panel->IsUnlockAchie(1000));
  EXPECT_FALSE(panel->IsUnlockAchie(1501));
}

TEST_F(AchievementTest, RowHidesTheRequirementAtZeroAndDrawsItsState) {
  auto* row = engine::GameObject::Create<engine::RectTransform>("Row");
  auto* line = row->AddComponent<AchieLine>();
  auto* req = engine::GameObject::Create<engine::RectTransform>("Req", row);
  line->_requireTxt = req->AddComponent<engine::Text>();
  auto* bg = row->AddComponent<engine::Image>();
  line->_bg = bg;
  // Three different sizes let the size check tell which background was drawn, since the row takes
  // the size of its sprite.
  engine::Sprite on, off, pick;
  on.size = {10, 10};
  off.size = {20, 20};
  pick.size = {30, 40};
  line->_onBg = &on;
  line->_offBg = &off;
  line->_pickBg = &pick;

  line->SetAchie("A.t0", 0, AchieState::Pick);
  EXPECT_FALSE(req->activeSelf());
  EXPECT_EQ(bg->sprite(), &pick);
  EXPECT_EQ(row->transform().AsRectTransform()->sizeDelta(), engine::Vector2(30, 40));

  // The same row is filled again, so SetAchie has to show the requirement text that the zero
  // requirement hid.
  line->SetAchie("A.t1", 1500, AchieState::Off);
  EXPECT_TRUE(req->activeSelf());
  EXPECT_EQ(line->_requireTxt->text(), "Reach " + Qo::Utils::IntToString(1500) + " followers");
  EXPECT_EQ(bg->sprite(), &off);
  EXPECT_EQ(line->AchieName(), "A.t1");
  EXPECT_EQ(line->RequireFl(), 1500);
}

}  // namespace
