// The real scene with the jelly kitchen opened the way the pre-cooking screen opens it, and a
// player who acts on it through input.
#pragma once

#include <gtest/gtest.h>

#include "JellyPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

namespace kitchen {

class KitchenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    engine::LoadScene("Scenes/Main");
    ASSERT_TRUE(harness.FramesUntil([] { return Ui()->Home()->gameObject().activeSelf(); }, 6.0f));
  }
  static UIManager* Ui() { return UIManager::Instance(); }
  static MakeJellyPanel* Panel() { return Ui()->MakeJelly(); }
  void OpenKitchen() {
    Ui()->ShowMakeJellyPanel();
    ASSERT_TRUE(harness.FramesUntil([] { return Panel()->gameObject().activeInHierarchy(); }, 3.0f));
    harness.Seconds(0.6f);  // the slide ends
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
  JellyPlayer player{harness, ui};
};

}  // namespace kitchen
