// The completed-mission notices on the shipped prefab (two views): queue order and spacing in
// real time, a mission queued during a run, two runs asked at once, no free view, notices not
// allowed, and one notice's slide with its text and full bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/io/Localization.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/progression/MissionNotifyCtrl.h"

namespace {

class MissionNotifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    auto* canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* root = engine::InstantiatePrefab("Prefabs/Progression/MissionNotifyCtrl", canvasObject);
    ASSERT_NE(root, nullptr);
    notices = root->GetComponent<MissionNotifyCtrl>();
    ASSERT_NE(notices, nullptr);
    ASSERT_EQ(notices->_notifyList.size(), 2u);
    notices->_delayShow = 1.0f;
    for (int i = 0; i < 5; ++i) {
      missions[i].AmountRequired = 5 + i;
      missions[i].Description = "M.collectCoin";
    }
    notices->_notifyList[0]->_timeShow = notices->_notifyList[1]->_timeShow = 2.0f;
    notices->_notifyList[0]->_timeMove = notices->_notifyList[1]->_timeMove = 0.5f;
  }

  // Steps 1/60 s frames, noting each notice shown (its mission) and when.
  void Run(float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      harness.Frame();
      clock += 1.0f / 60.0f;
      for (std::size_t i = 0; i < notices->_notifyList.size(); ++i) {
        const bool active = notices->_notifyList[i]->gameObject().activeSelf();
        if (active && !lastActive[i]) seen.push_back({notices->_notifyList[i]->Mission(), clock});
        lastActive[i] = active;
      }
    }
  }
  int IndexOf(MissionSO* m) const { return static_cast<int>(m - missions); }
  std::vector<int> Order() const {
    std::vector<int> out;
    for (const auto& s : seen) out.push_back(IndexOf(s.mission));
    return out;
  }

  struct Seen {
    MissionSO* mission;
    float at;
  };
  engine::testing::Harness harness;
  MissionNotifyCtrl* notices = nullptr;
  MissionSO missions[5];
  std::vector<Seen> seen;
  bool lastActive[2] = {false, false};
  float clock = 0;
};

TEST_F(MissionNotifyTest, QueuedMissionsShowInOrderASecondApartAndOneQueuedDuringTheRunJoinsIt) {
  notices->ShowMissionComplete();  // an empty queue: nothing
  EXPECT_FALSE(notices->IsShowing());
  notices->AddCompleteMission(&missions[0]);
  notices->AddCompleteMission(&missions[1]);
  notices->ShowMissionComplete();
  notices->ShowMissionComplete();  // a second run asked at once: the first one shows them
  Run(0.5f);
  notices->AddCompleteMission(&missions[2]);  // during the run
  notices->ShowMissionComplete();
  Run(8.0f);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[1].at - seen[0].at, 1.0f, 0.05f);
  // The third waits for a free view: both are busy until the first has slid out (2 s + 0.5 s).
  EXPECT_NEAR(seen[2].at - seen[0].at, 2.5f, 0.1f);
  EXPECT_TRUE(notices->Queue().empty());
  EXPECT_FALSE(notices->IsShowing());
  for (const auto& view : notices->_notifyList) EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(MissionNotifyTest, TheSpacingIsRealTimeAndDisallowedNoticesKeepTheQueue) {
  notices->SetAllowNotification(false);
  notices->AddCompleteMission(&missions[3]);
  notices->AddCompleteMission(&missions[4]);
  notices->ShowMissionComplete();
  Run(1.0f);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(notices->Queue().size(), 2u);

  notices->SetAllowNotification(true);
  engine::Time::SetTimeScale(0.0f);  // paused game time does not hold the notices
  notices->ShowMissionComplete();
  Run(2.0f);
  EXPECT_EQ(Order(), (std::vector<int>{3, 4}));
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(MissionNotifyTest, ANoticeSlidesInWithItsTextAndAFullBarThenSlidesOut) {
  MissionCompleteNotify* view = notices->_notifyList[0].Get();
  view->ShowNotify(&missions[1]);
  EXPECT_TRUE(view->gameObject().activeSelf());
  std::string text = engine::Localization::Localize("M.collectCoin");
  text.replace(text.find("{0}"), 3, "6");
  EXPECT_EQ(view->_descriptionTxt->text(), text);
  EXPECT_EQ(view->_process->CurrentValue(), 6.0f);
  EXPECT_EQ(view->_process->MaxValue(), 6.0f);
  EXPECT_EQ(view->_process->m_ProcessTxt->text(), "6/6");
  EXPECT_FLOAT_EQ(view->_content->localPosition().x, view->_fromX);
  EXPECT_FLOAT_EQ(view->_canvasGroup->alpha(), 0.0f);
  harness.Seconds(0.6f);
  EXPECT_NEAR(view->_content->localPosition().x, 0.0f, 0.5f);
  EXPECT_NEAR(view->_canvasGroup->alpha(), 1.0f, 0.01f);
  harness.Seconds(2.0f);  // on screen for _timeShow + _timeMove
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_NEAR(view->_content->localPosition().x, view->_fromX, 0.5f);
}

}  // namespace
