// JellyPlayer: plays the jelly kitchen as a person does, through the engine's input at the
// screen positions where things are drawn: taps on picker slots and buttons, a held fan, a jar
// dragged left and right, taps on the turned mold.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../../support/BannerClearance.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiDriver.h"
#include "game/cooking_live/DecorItemSelectionLayout.h"
#include "game/cooking_live/FanCtrl.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/ui/UIManager.h"

namespace kitchen {

struct JellyPlayer {
  engine::testing::Harness& harness;
  engine::testing::UiDriver& ui;

  static MakeJellyPanel* Panel() { return UIManager::Instance()->MakeJelly(); }
  // The active slot showing the named item.
  static DecorItemSlot* SlotOf(const std::string& item) {
    for (const auto& slot : Panel()->DecorSelection()->Slots())
      if (slot->gameObject().activeInHierarchy() && slot->Info()->name() == item) return slot.Get();
    ADD_FAILURE() << "no slot for " << item;
    return nullptr;
  }
  void Pick(const std::string& item) {
    harness.Seconds(0.4f);  // the bottom bar has slid in
    DecorItemSlot* slot = SlotOf(item);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(ui.Click(&slot->gameObject())) << item;
    harness.Frames(2);
  }
  // Confirms the step; first, nothing of the bottom bar may lie under the bottom banner.
  void Done() {
    testsupport::ExpectClearOfBanner("the jelly kitchen, step " + std::to_string(Panel()->CurStep()));
    ASSERT_TRUE(ui.Click(&Panel()->DoneBtn()->gameObject()));
    harness.Frames(2);
  }
  // Holds a finger down for the seconds, moving it slightly every frame.
  void HoldFan(float seconds, engine::Vector2 at = {700, 700}) {
    ui.Press(at);
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      at.x += 1;
      ui.MoveTo(at);
    }
    ui.Release(at);
  }
  // Drags back and forth from the jar for the seconds.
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
  void TapMold() {
    ASSERT_TRUE(ui.Click(&Panel()->MoldTop()->gameObject()));
    harness.Frames(2);
  }
  void ChooseMold(const std::string& mold) {
    Pick(mold);
    Done();
  }
  void PourWater(const std::string& water) {
    harness.Seconds(0.5f);
    Pick(water);
    Done();
    ASSERT_TRUE(harness.FramesUntil([] { return Panel()->Fan()->gameObject().activeInHierarchy(); }, 4.0f));
  }
  void Cool() {
    HoldFan(1.7f);
    ASSERT_TRUE(harness.FramesUntil([] { return Panel()->MoldTop()->gameObject().activeInHierarchy(); }, 4.0f));
    harness.Seconds(0.8f);  // the fade uncovers the mold
  }
  void TurnOut() {
    for (int i = 0; i < 3; ++i) TapMold();
    ASSERT_TRUE(harness.FramesUntil([] { return !Panel()->MoldTop()->gameObject().activeInHierarchy(); }, 3.0f));
  }
  void Toppings(const std::string& topping, const std::string& sprinkles) {
    harness.Seconds(0.5f);
    Pick(topping);
    Done();
    harness.Seconds(0.5f);
    Pick(sprinkles);
    Done();
    harness.Seconds(0.5f);
    if (sprinkles != "blink0") ShakeJar(2.3f);
  }
  // The whole kitchen with these choices, from the mold to the sprinkles.
  void MakeJelly(const std::string& mold, const std::string& water, const std::string& topping,
                 const std::string& sprinkles) {
    ChooseMold(mold);
    PourWater(water);
    Cool();
    TurnOut();
    Toppings(topping, sprinkles);
  }
};

}  // namespace kitchen
