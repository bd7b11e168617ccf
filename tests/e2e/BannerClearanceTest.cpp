// The bottom banner takes the taps inside its rectangle: every dialog's controls lie above it,
// and in a run that draws the banner, taps on the pre-cooking screen's make button and the
// kitchen's slots and Done button reach them. (The screens of the modes are checked on the way
// through their own end-to-end and scene tests.)
#include <gtest/gtest.h>

#include <algorithm>

#include "../game/cooking_live/JellyPlayer.h"
#include "../support/BannerClearance.h"
#include "GameRun.h"
#include "engine/render/AdBoxOverlay.h"
#include "engine/render/TestAdPresenter.h"
#include "engine/sdk/AdPresenter.h"
#include "engine/sdk/AdViewPresenter.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/ui/Popup.h"

namespace {

using engine::testing::UiDriver;

class BannerClearance : public e2e::GameRun {
 protected:
  static bool Shown(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  void ToHome() {
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
    harness.Seconds(1.5f);
  }
  // The banner's box on the overlay layer, once the game shows it.
  static const engine::AdBoxOverlay* Banner() {
    for (const auto& overlay : engine::OverlayLayer::Current().overlays())
      if (auto* box = dynamic_cast<const engine::AdBoxOverlay*>(overlay.get()); box && box->label() == "Test banner")
        return box;
    return nullptr;
  }
  // A tap through the window's path on the object's centre; false when the banner would take it.
  bool WindowClick(const engine::GameObject& object) {
    const engine::Vector2 at = UiDriver::ScreenCenterOf(object);
    const bool reached = !Banner()->bounds().Contains(at) && UiDriver::IsHitAt(object, at);
    WindowTap(at);
    return reached;
  }
};

TEST_F(BannerClearance, EveryDialogOpenedOverHomeKeepsItsControlsAboveTheBanner) {
  StartGame();
  ToHome();
  testsupport::ExpectClearOfBanner("home");
  std::vector<engine::Ref<Popup>> dialogs;
  for (engine::GameObject* root : engine::SceneRoots())
    for (Popup* p : root->GetComponentsInChildren<Popup>(true)) dialogs.emplace_back(p);
  ASSERT_GE(dialogs.size(), 20u);
  for (auto& dialog : dialogs) {
    if (!dialog) continue;
    SCOPED_TRACE(dialog->gameObject().path());
    dialog->gameObject().SetActive(true);
    dialog->ShowPopup(nullptr);
    harness.Seconds(1.0f);
    if (!dialog) continue;
    testsupport::ExpectClearOfBanner(dialog->gameObject().path());
    dialog->HidePopup(nullptr);
    harness.Seconds(1.0f);
    if (dialog) dialog->gameObject().SetActive(false);
  }
}

TEST_F(BannerClearance, WithTheBannerDrawnTapsReachTheMakeButtonAndTheKitchensDoneButton) {
  engine::InstallTestAdPresenters(false);
  StartGame();
  ToHome();
  ASSERT_TRUE(FramesUntil([] { return Banner() != nullptr; }, 12.0f)) << "no banner shown";
  EXPECT_EQ(Banner()->bounds(), testsupport::BannerRect());

  WindowTap(UiDriver::ScreenCenterOf(*UiDriver::Find("Canvas/HomePanel/Modes/StartBtn")));
  ASSERT_TRUE(FramesUntil([] { return Shown(Ui()->PreCooking()); }, 4.0f));
  engine::Button* make = Ui()->PreCooking()->_makeJellyBtn.Get();
  ASSERT_TRUE(FramesUntil([make] { return make->interactable() && make->gameObject().activeInHierarchy(); }, 8.0f));
  harness.Seconds(0.5f);
  ASSERT_NE(Banner(), nullptr);
  EXPECT_TRUE(WindowClick(make->gameObject()));
  ASSERT_TRUE(FramesUntil([] { return Shown(Ui()->MakeJelly()); }, 4.0f));

  // The first two steps, a slot and Done each, by taps through the window.
  MakeJellyPanel* kitchen = Ui()->MakeJelly();
  for (const char* item : {"bear", "strawberry"}) {
    SCOPED_TRACE(item);
    harness.Seconds(1.0f);
    const int step = kitchen->CurStep();
    DecorItemSlot* slot = kitchen::JellyPlayer::SlotOf(item);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(WindowClick(slot->gameObject()));
    harness.Frames(2);
    ASSERT_TRUE(kitchen->DoneBtn()->gameObject().activeInHierarchy());
    EXPECT_TRUE(WindowClick(kitchen->DoneBtn()->gameObject()));
    ASSERT_TRUE(FramesUntil([&] { return kitchen->CurStep() != step; }, 3.0f));
  }
}

}  // namespace
