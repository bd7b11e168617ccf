// SpecialLevelPlayer: plays the gelato and hamburger kitchens as a person does, by taps on the
// picker's slots and the confirm button where they are drawn, and a drag across the screen to pour
// the sauce.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/BannerClearance.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiDriver.h"
#include "game/cooking_live/DecorItemSelectionLayout.h"

namespace kitchen {

struct SpecialLevelPlayer {
  engine::testing::Harness& harness;
  engine::testing::UiDriver& ui;

  // The active slot of the picker showing the named item.
  static DecorItemSlot* SlotOf(DecorItemSelectionLayout* picker, const std::string& item) {
    for (const auto& slot : picker->Slots())
      if (slot->gameObject().activeInHierarchy() && slot->Info()->name() == item) return slot.Get();
    ADD_FAILURE() << "no slot for " << item;
    return nullptr;
  }
  void Pick(DecorItemSelectionLayout* picker, const std::string& item) {
    harness.Seconds(0.4f);  // the bottom bar has slid in
    DecorItemSlot* slot = SlotOf(picker, item);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(ui.Click(&slot->gameObject())) << item;
    harness.Frames(2);
  }
  // Confirms the step; first, nothing of the bottom bar may lie under the bottom banner.
  void Confirm(engine::Button* done) {
    ASSERT_TRUE(done->gameObject().activeInHierarchy());
    testsupport::ExpectClearOfBanner(done->gameObject().path());
    ASSERT_TRUE(ui.Click(&done->gameObject()));
    harness.Seconds(0.5f);  // the bottom bar slides out, the next step begins
  }
  // A drag from left to right and back across the middle of the screen for the seconds.
  void DragFor(float seconds, engine::Vector2 at = {300, 1000}) {
    ui.Press(at);
    float dx = 10;
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      if (at.x > 800 || at.x < 280) dx = -dx;
      at.x += dx;
      ui.MoveTo(at);
    }
    ui.Release(at);
  }
};

}  // namespace kitchen
