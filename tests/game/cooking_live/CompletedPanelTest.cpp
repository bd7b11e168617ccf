// The completed screen's analytics by mode: the jelly and gelato completed steps, the hamburger's
// two events (one at the intro, one before the live stream), nothing for seafood; and a second
// dish replacing the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/CallLog.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/FirebaseAnalyticHandle.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/core/DataCache.h"

namespace {

std::vector<std::string> Logged() {
  std::vector<std::string> out;
  for (const auto& c : engine::sdk::CallLog::Of("analytics")) {
    if (c.call != "LogEvent") continue;
    std::string line = c.args["name"];
    for (const auto& p : c.args["parameters"])
      if (p["name"] == "jelly_step" || p["name"] == "icecream_step" || p["name"] == "hamburger_step")
        line += " " + p["value"].get<std::string>();
    out.push_back(line);
  }
  return out;
}

// Records the hand-over to the live stream instead of asking the navigator.
class RecordingCompletedPanel : public CompletedPanel {
 public:
  std::vector<GamePlayMode> handedOver;
  void NextMode(GamePlayMode mode) override { handedOver.push_back(mode); }
};

class Completed : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    engine::GameObject::Create("Analytics")
        ->AddComponent<FirebaseAnalyticHandle>()
        ->InitSdkFirebase(engine::sdk::DependencyStatus::Available);
    auto* go = engine::GameObject::Create<engine::RectTransform>("Completed");
    go->SetActive(false);
    go->AddComponent<engine::CanvasGroup>();
    anim = go->AddComponent<AlphaTweenAnim>();
    anim->_loopCount = 1;
    anim->_duration = 0.5f;
    panel = go->AddComponent<RecordingCompletedPanel>();
    panel->_anim = anim;
    panel->_delay = 2.0f;
    panel->_itemAttachment = &engine::GameObject::Create<engine::RectTransform>("Attachment", go)->transform();
    engine::sdk::CallLog::Clear();
  }
  engine::testing::Harness harness;
  AlphaTweenAnim* anim = nullptr;
  RecordingCompletedPanel* panel = nullptr;
};

TEST_F(Completed, EachModeLogsItsCompletedStep) {
  struct Case {
    GamePlayMode mode;
    std::vector<std::string> logged;
  } cases[] = {
      {GamePlayMode::Jelly, {"jelly_track 07"}},
      {GamePlayMode::Gelato, {"icecream_track 06"}},
      {GamePlayMode::Hamburger, {"make_hamburger gelato_done_step_10", "make_hamburger hamburger_done_step_11"}},
      {GamePlayMode::Seafood, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumToName(c.mode)));
    engine::sdk::CallLog::Clear();
    DataCache::GameMode() = c.mode;
    auto* dish = engine::GameObject::Create<engine::RectTransform>("Dish");
    panel->ShowCompletedPanel(dish, c.mode);
    int called = 0;
    panel->ShowIntro([&] { ++called; });
    harness.Seconds(0.45f);
    EXPECT_EQ(called, 0);
    harness.Seconds(0.1f);
    EXPECT_EQ(called, 1);  // after the fade's duration
    harness.Seconds(1.4f);
    EXPECT_TRUE(panel->handedOver.empty());
    harness.Seconds(0.1f);  // the delay of 2 s from the dish's arrival
    EXPECT_EQ(panel->handedOver, std::vector<GamePlayMode>{c.mode});
    panel->handedOver.clear();
    EXPECT_EQ(Logged(), c.logged);
    EXPECT_EQ(panel->_itemAttachment->childCount(), 1);  // the earlier dish was removed
    EXPECT_EQ(&panel->_itemAttachment->GetChild(0)->gameObject(), dish);
  }
}

}  // namespace
