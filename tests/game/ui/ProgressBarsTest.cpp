// Value bars, the countdown bar and the reward bar with its nodes.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/ui/ProcessCtrl.h"
#include "game/ui/ProcessRewardCtrl.h"
#include "game/ui/ProcessTxtMarkCtrl.h"
#include "game/ui/TimeProcessCtrl.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Builds bars at runtime and checks how values, time and node positions become fill amounts, texts
// and callbacks. The base fixture registers the game types, then hands out a bar whose 400 by 40
// fill image is already assigned, so a test can call setters at once. The reward fixture adds
// nodes at chosen x positions and switches the object on last. Tests then drive the bars through
// their setters or the harness clock and read back the fill image, the callbacks and the error
// log.
class Bars : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  template <class T>
  T* Bar() {
    auto* go = GameObject::Create<RectTransform>("Bar");
    auto* bar = go->AddComponent<T>();
    auto* fill = GameObject::Create<RectTransform>("Fill", go);
    static_cast<RectTransform&>(fill->transform()).SetSizeDelta({400, 40});
    bar->m_Fill = fill->AddComponent<engine::Image>();
    return bar;
  }
  engine::testing::Harness h;
};

TEST_F(Bars, PlainBarIsNotClampedAndReportsEveryChangeAtTheMaximum) {
  auto* bar = Bar<ProcessCtrl>();
  int done = 0;
  bar->onDone = [&] { ++done; };
  bar->SetMaxValue(10);
  bar->SetCurrentValue(15);
  EXPECT_EQ(bar->CurrentValue(), 15);
  EXPECT_FLOAT_EQ(bar->m_Fill->fillAmount(), 1.0f);
  // 12 is still above the maximum of 10, so onDone fires again although the value never dropped
  // below it; 5 does not fire, which leaves the count at 2.
  bar->SetCurrentValue(12);
  bar->SetCurrentValue(5);
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(bar->m_Fill->fillAmount(), 0.5f);
}

TEST_F(Bars, TextAndMarkerFollowTheFill) {
  auto* bar = Bar<ProcessTxtMarkCtrl>();
  bar->m_ProcessTxt = GameObject::Create<RectTransform>("Txt", &bar->gameObject())->AddComponent<engine::Text>();
  auto* mark = GameObject::Create<RectTransform>("Mark", &bar->gameObject());
  bar->m_MarkRect = static_cast<RectTransform*>(&mark->transform());
  // The height of 12 is a sentinel: the bar may move the marker along x but must keep its y.
  bar->m_MarkRect->SetAnchoredPosition({0, 12});
  bar->SetMaxValue(10);
  // 7.6 of 10 is a ratio of 0.76. The text rounds the value to 8, while the marker uses the
  // unrounded ratio: 400 * 0.76 = 304.
  bar->SetCurrentValue(7.6f);
  EXPECT_EQ(bar->m_ProcessTxt->text(), "8/10");
  EXPECT_NEAR(bar->m_MarkRect->anchoredPosition().x, 400 * 0.76f, 1e-3);
  EXPECT_EQ(bar->m_MarkRect->anchoredPosition().y, 12);
}

TEST_F(Bars, CountdownEmptiesOnGameTimeAndReportsOnce) {
  auto* bar = Bar<TimeProcessCtrl>();
  int done = 0;
  bar->StartTime(5.0f, [&] { ++done; });
  EXPECT_FLOAT_EQ(bar->m_Fill->fillAmount(), 1.0f);
  h.Seconds(2.5f);
  EXPECT_NEAR(bar->m_Fill->fillAmount(), 0.5f, 0.02f);
  // At scale 0 ten harness seconds pass, twice the whole countdown, so any use of unscaled time
  // would finish the bar here.
  engine::Time::SetTimeScale(0.0f);
  h.Seconds(10.0f);
  EXPECT_EQ(done, 0);
  engine::Time::SetTimeScale(1.0f);
  // 2.5 of the 5 seconds remain, so 3 more run past the end; the bar then disables itself and the
  // extra second below brings no second report.
  h.Seconds(3.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(bar->enabled());
  h.Seconds(1.0f);
  EXPECT_EQ(done, 1);
}

class RewardBar : public Bars {
 protected:
  ProcessRewardCtrl* Make(std::vector<float> xs) {
    auto* go = GameObject::Create<RectTransform>("Rewards");
    // Kept inactive while the fill and nodes are assigned, because the bar examines its nodes on
    // activation; switched on earlier, it would find an empty list.
    go->SetActive(false);
    auto* bar = go->AddComponent<ProcessRewardCtrl>();
    bar->m_Fill = GameObject::Create<RectTransform>("Fill", go)->AddComponent<engine::Image>();
    for (float x : xs) {
      auto* node = GameObject::Create<RectTransform>("Node", go);
      node->transform().SetPosition({x, 0, 0});
      bar->m_RewardNodes.emplace_back(node->AddComponent<RewardStepIconCtrl>());
    }
    go->SetActive(true);
    return bar;
  }
  static ProcessReward Steps(std::vector<float> thresholds) {
    ProcessReward r;
    for (float t : thresholds) r.RewardSteps.push_back({"coin.10.10.1", t});
    return r;
  }
  static int Reached(ProcessRewardCtrl* bar) {
    int n = 0;
    // Adds the bool as 0 or 1, giving the number of nodes marked as reached.
    for (auto& node : bar->m_RewardNodes) n += node->m_IsReached;
    return n;
  }
};

TEST_F(RewardBar, FillFollowsTheNodeSpacingAndMarksNodes) {
  // The nodes span 300 units, so the first gap is worth 1/3 of the fill and the second 2/3,
  // although both cover 50 points of progress. Progress 25 is half of the first gap: 1/2 * 1/3 =
  // 1/6.
  auto* bar = Make({0, 100, 300});
  auto steps = Steps({0, 50, 100});
  ASSERT_TRUE(bar->Init(&steps, 0));
  struct Case {
    float progress, fill;
    // An inner threshold must be exceeded: 50 marks one node and 50.01 marks two. The last one
    // counts on equality, so 100 marks all three.
    int reached;
  } cases[] = {{25, 1.0f / 6, 1}, {50, 1.0f / 3, 1}, {50.01f, 1.0f / 3, 2}, {100, 1.0f, 3}};
  for (const auto& c : cases) {
    bar->ResetProgress();
    bar->SetCurrentProgress(c.progress);
    EXPECT_NEAR(bar->m_Fill->fillAmount(), c.fill, 1e-3) << c.progress;
    EXPECT_EQ(Reached(bar), c.reached) << c.progress;
  }
}

TEST_F(RewardBar, RewardReachedAndInitErrors) {
  auto* bar = Make({0, 100, 200});
  auto steps = Steps({10, 50, 100});
  // Starting exactly on the first threshold of 10 gives no reward yet; 11 does.
  ASSERT_TRUE(bar->Init(&steps, 10));
  EXPECT_FALSE(bar->GetRewardReached());
  bar->SetCurrentProgress(11);
  EXPECT_EQ(bar->GetRewardReached()->ProgressRequired, 10);
  bar->SetCurrentProgress(100);
  EXPECT_EQ(bar->GetRewardReached()->ProgressRequired, 100);
  // Five steps against three nodes: the counts must match or Init refuses.
  auto five = Steps({0, 1, 2, 3, 4});
  EXPECT_FALSE(bar->Init(&five, 0));
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "_RewardNodes.Length != _ProcessRewardSo.RewardSteps.Count"));
  EXPECT_FALSE(bar->Init(nullptr, 0));
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "ProcessRewardSO is null"));
  ProcessReward empty;
  EXPECT_FALSE(bar->Init(&empty, 0));
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "RewardSteps is null or empty"));
  // Nodes that share one x leave no distance to divide by. The error comes from activation inside
  // Make, without a call to Init.
  Make({5, 5, 5});
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "nodes is zero"));
}

}  // namespace
