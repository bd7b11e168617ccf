// The real scene with the jelly kitchen opened the way the pre-cooking screen opens it, and
// helpers that act on it as a player does: taps on picker slots and buttons, a held fan, a jar
// dragged left and right.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/DecorItemSelectionLayout.h"
#include "game/cooking_live/FanCtrl.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/core/UserData.h"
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
  // The active slot showing the named item.
  static DecorItemSlot* SlotOf(const std::string& item) {
    for (const auto& slot : Panel()->DecorSelection()->Slots())
      if (slot->gameObject().activeInHierarchy() && slot->Info()->name() == item) return slot.Get();
    ADD_FAILURE() << "no slot for " << item;
    return nullptr;
  }
  void Pick(const std::string& item) {
    harness.Seconds(0.4f);  // the bottom bar has slid in
    ASSERT_TRUE(ui.Click(&SlotOf(item)->gameObject())) << item;
    harness.Frames(2);
  }
  void Done() {
    ASSERT_TRUE(ui.Click(&Panel()->DoneBtn()->gameObject()));
    harness.Frames(2);
  }
  // Holds a finger down anywhere for the seconds, moving it slightly every frame.
  void HoldFan(float seconds, engine::Vector2 at = {700, 700}) {
    ui.Press(at);
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      at.x += 1;
      ui.MoveTo(at);
    }
    ui.Release(at);
  }
  // Drags back and forth across the jar for the seconds.
  void ShakeJar(float seconds) {
    engine::Vector2 at = engine::testing::UiDriver::ScreenCenterOf(Panel()->BlinkJar()->gameObject());
    ui.Press(at);
    float dx = 12;
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      if (at.x > 800 || at.x < 280) dx = -dx;
      at.x += dx;
      ui.MoveTo(at);
    }
    ui.Release(at);
  }
  // Plays the whole kitchen with these choices, from the mold to the sprinkles.
  void MakeJelly(const std::string& mold, const std::string& water, const std::string& topping,
                 const std::string& sprinkles);

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
};

inline void KitchenTest::MakeJelly(const std::string& mold, const std::string& water, const std::string& topping,
                                   const std::string& sprinkles) {
  Pick(mold);
  Done();
  harness.Seconds(0.5f);
  Pick(water);
  Done();
  ASSERT_TRUE(harness.FramesUntil([] { return Panel()->Fan()->gameObject().activeInHierarchy(); }, 4.0f));
  HoldFan(1.7f);
  ASSERT_TRUE(harness.FramesUntil([] { return Panel()->MoldTop()->gameObject().activeInHierarchy(); }, 4.0f));
  harness.Seconds(0.8f);  // the fade uncovers the mold
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(ui.Click(&Panel()->MoldTop()->gameObject()));
    harness.Frames(2);
  }
  ASSERT_TRUE(harness.FramesUntil([] { return !Panel()->MoldTop()->gameObject().activeInHierarchy(); }, 3.0f));
  harness.Seconds(0.5f);
  Pick(topping);
  Done();
  harness.Seconds(0.5f);
  Pick(sprinkles);
  Done();
  harness.Seconds(0.5f);
  if (sprinkles != "blink0") ShakeJar(2.3f);
}

}  // namespace kitchen
