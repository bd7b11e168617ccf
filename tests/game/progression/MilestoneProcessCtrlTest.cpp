// The milestone bar: ranges and indices over the thresholds, the fill against the last
// milestone, negative values refused, and each milestone reached announced once with its icon
// marked after the "milestone-egg" animation.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/media/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameLibrary.h"
#include "game/progression/MilestoneProcessCtrl.h"

namespace {

// Assembles a bar with three icons by hand and records the threshold of each milestone announced.
// Init is left to the tests, which pass it the shared milestones.
class MilestoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    auto* go = engine::GameObject::Create<engine::RectTransform>("Bar");
    bar = go->AddComponent<MilestoneProcessCtrl>();
    bar->_Fill = go->AddComponent<engine::Image>();
    auto* value = engine::GameObject::Create<engine::RectTransform>("Value");
    bar->_ValueTxt = value->AddComponent<engine::Text>();
    for (int i = 0; i < 3; ++i) {
      auto* iconObject = engine::GameObject::Create<engine::RectTransform>("Icon");
      auto* icon = iconObject->AddComponent<MilestoneIconCtrl>();
      icon->m_Img = iconObject->AddComponent<engine::Image>();
      // The names run against intuition: Lock is the state of a milestone already reached, Unlock
      // that of one still open, so the lock sprite is the "reached" one.
      icon->_lockSprite = &reached;
      icon->_unlockSprite = &open;
      auto* animator = iconObject->AddComponent<engine::Animator>();
      // The icon needs the real controller, because it is marked only after its animation has
      // played.
      animator->runtimeAnimatorController =
          engine::Resources::Load<engine::AnimatorController>("Animators/milestone-icon");
      icon->_Animator = animator;
      auto* label = engine::GameObject::Create<engine::RectTransform>("Label");
      icon->_RequiredValueTxt = label->AddComponent<engine::Text>();
      icons.push_back(icon);
      // Icons are added in the order of the thresholds, so icon 0 belongs to 10, icon 1 to 30 and
      // icon 2 to 60.
      bar->_MilestoneIcons.push_back(icon);
    }
    bar->onReachedMilestone.Add([this](const Milestone& m) { announced.push_back(m.RequiredValue); });
  }

  engine::testing::Harness harness;
  MilestoneProcessCtrl* bar = nullptr;
  std::vector<MilestoneIconCtrl*> icons;
  engine::Sprite reached, open;
  std::vector<float> announced;
  const std::vector<Milestone> milestones{{10, {"100"}}, {30, {"skin9"}}, {60, {"200"}}};
};

TEST_F(MilestoneTest, RangesAndIndicesFollowTheThresholdsAndTheFillTheLastMilestone) {
  ASSERT_TRUE(bar->Init(milestones, 0));
  // A value equal to a threshold belongs to the range that starts there: 9.9 lies in 0 to 10 with
  // index 0, but 10 lies in 10 to 30 with index 1. From 60 on both ends are 60 and the index stays
  // at 2.
  const struct {
    float value, low, high;
    int index;
  } cases[] = {{-1, 0, 0, -1},  {0, 0, 10, 0},   {9.9f, 0, 10, 0}, {10, 10, 30, 1},
               {45, 30, 60, 2}, {60, 60, 60, 2}, {99, 60, 60, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    auto [low, high] = bar->GetValueRange(c.value);
    // For a negative value only the index of -1 is checked; the zeros in its row are not compared.
    if (c.value >= 0) {
      EXPECT_EQ(low, c.low);
      EXPECT_EQ(high, c.high);
    }
    EXPECT_EQ(bar->GetIndexMilestone(c.value), c.index);
  }
  for (std::size_t i = 0; i < icons.size(); ++i) {
    EXPECT_EQ(icons[i]->_RequiredValueTxt->text(), std::vector<std::string>({"10", "30", "60"})[i]);
    EXPECT_EQ(icons[i]->GetState(), LockState::Unlock);
  }
  // The fill is 30 / 60 = 0.5. Measured within the range 30 to 60 it would be 0.
  bar->SetCurrentValue(30);  // half of the last milestone, though at the start of its range
  EXPECT_FLOAT_EQ(bar->_Fill->fillAmount(), 0.5f);
  EXPECT_EQ(bar->_ValueTxt->text(), "30");
  // A refused value leaves only a log line: the value, the fill and the text all stay at 30.
  bar->AddValue(-5);
  EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Info, "Can't add negative value to process"));
  EXPECT_EQ(bar->CurrentValue(), 30);
  EXPECT_FLOAT_EQ(bar->_Fill->fillAmount(), 0.5f);
  EXPECT_EQ(bar->_ValueTxt->text(), "30");
}

TEST_F(MilestoneTest, EachMilestoneReachedIsAnnouncedOnceAndItsIconMarkedAfterItsAnimation) {
  ASSERT_TRUE(bar->Init(milestones, 0));
  EXPECT_EQ(bar->GetMilestoneReached(), nullptr);
  bar->AddValue(9);
  EXPECT_TRUE(announced.empty());
  // 9 + 1 lands exactly on 10, which already counts as reached.
  bar->AddValue(1);
  EXPECT_EQ(announced, std::vector<float>{10});
  ASSERT_NE(bar->GetMilestoneReached(), nullptr);
  EXPECT_EQ(bar->GetMilestoneReached()->Rewards, std::vector<std::string>{"100"});
  EXPECT_EQ(icons[0]->GetState(), LockState::Unlock);  // while "milestone-egg" plays
  // Long enough for the animation to end, after which the icon changes its state and its sprite.
  harness.Seconds(0.7f);
  EXPECT_EQ(icons[0]->GetState(), LockState::Lock);
  EXPECT_EQ(icons[0]->m_Img->sprite(), &reached);
  EXPECT_EQ(icons[1]->GetState(), LockState::Unlock);

  // 10 + 55 = 65 passes 30 and 60 in one call, and both are announced, the lower first.
  bar->AddValue(55);  // past the second and the third at once
  EXPECT_EQ(announced, (std::vector<float>{10, 30, 60}));
  bar->AddValue(5);  // nothing more to reach
  EXPECT_EQ(announced.size(), 3u);
  harness.Seconds(0.7f);
  for (auto* icon : icons) EXPECT_EQ(icon->GetState(), LockState::Lock);
  // The value is now 70, yet the fill stops at 1 instead of 70 / 60.
  EXPECT_FLOAT_EQ(bar->_Fill->fillAmount(), 1.0f);
}

}  // namespace
