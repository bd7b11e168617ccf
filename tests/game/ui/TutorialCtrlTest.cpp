// Tutorial gating: hidden buttons and a delayed reveal on the first run, SetDoneTutorial from
// either screen, and later runs.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/ui/TutorialCtrl.h"

namespace {

using engine::GameObject;
using engine::Preferences;

class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  // The home screen as the scene holds it: buttons active, hints inactive, the screen inactive.
  void BuildHome() {
    home = GameObject::Create("Home");
    home->SetActive(false);
    gacha = GameObject::Create("GachaBtn", home);
    daily = GameObject::Create("DailyBtn", home);
    hint = GameObject::Create("Hint", home);
    hint->SetActive(false);
    auto* t = home->AddComponent<TutorialCtrl>();
    t->_gachaBtn = gacha;
    t->_dailyBtn = daily;
    t->_tutorialObjs = {hint};
  }
  // What the pre-cooking and supermarket screens do at their creation.
  static void ScreenCreated() {
    if (auto* t = engine::FindObjectOfType<TutorialCtrl>(true)) t->SetDoneTutorial();
  }
  engine::testing::Harness h;
  GameObject *home = nullptr, *gacha = nullptr, *daily = nullptr, *hint = nullptr;
};

TEST_F(Tutorial, FirstRunHidesButtonsAndRevealsHintsAfterTwoSeconds) {
  BuildHome();
  home->SetActive(true);
  EXPECT_FALSE(gacha->activeSelf());
  EXPECT_FALSE(daily->activeSelf());
  h.Seconds(1.9f);
  EXPECT_FALSE(hint->activeSelf());
  h.Seconds(0.2f);
  EXPECT_TRUE(hint->activeSelf());

  ScreenCreated();
  EXPECT_TRUE(gacha->activeSelf());
  EXPECT_TRUE(daily->activeSelf());
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_EQ(Preferences::GetInt("TUTORIAL_KEY"), 1);
  h.Frame();
  EXPECT_EQ(engine::FindObjectOfType<TutorialCtrl>(true), nullptr);
  ScreenCreated();  // the second screen finds nothing
}

TEST_F(Tutorial, EarlyVisitBlocksTheRevealAfterTheComponentIsGone) {
  BuildHome();
  home->SetActive(true);
  h.Seconds(0.5f);
  ScreenCreated();
  ScreenCreated();  // both screens in the same frame: the second call changes nothing
  h.Seconds(3.0f);
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_TRUE(gacha->activeSelf());
  EXPECT_EQ(engine::FindObjectOfType<TutorialCtrl>(true), nullptr);
}

TEST_F(Tutorial, AnyStoredValueMeansDoneAndTheSceneStateStays) {
  Preferences::SetInt("TUTORIAL_KEY", 7);
  BuildHome();
  home->SetActive(true);
  h.Seconds(2.5f);
  EXPECT_TRUE(gacha->activeSelf());
  EXPECT_TRUE(daily->activeSelf());
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_EQ(engine::FindObjectOfType<TutorialCtrl>(true), nullptr);
  EXPECT_EQ(Preferences::GetInt("TUTORIAL_KEY"), 7);
}

}  // namespace
