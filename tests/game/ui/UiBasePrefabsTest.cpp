// The UI base prefabs: each loads without a warning, has the structure its users rely on, and
// works once placed on a canvas (dialog open and close, localized button text, coin bar, coin
// flight, toast).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWidgetFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/UserData.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/CoinAnim.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/Popup.h"
#include "engine/io/Resources.h"
#include "game/ui/MoveFadeSO.h"
#include "game/ui/ScaleFade.h"
#include "game/ui/ScaleFadeSO.h"
#include "game/ui/TouchScreenCtrl.h"
#include "game/ui/UIAnim.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

// Instantiates the shared UI prefabs under a test canvas and checks both their wiring and their
// behaviour. Loading goes through one helper that turns log output into test failures, so a broken
// reference in a prefab shows up with its path. The tests then look up components and children by
// name, which makes those names part of what the prefabs must keep. Behaviour is checked by
// calling the component and advancing the clock past its animation, and a last group loads the
// animation assets directly.
class UiBasePrefabs : public widgets::WidgetTest {
 protected:
  GameObject* Load(const std::string& path) {
    GameObject* go = engine::InstantiatePrefab(path, canvasObject);
    EXPECT_NE(go, nullptr) << path;
    // The log covers the whole test, so a warning from an earlier load or step fails this check
    // too.
    EXPECT_EQ(h.log().Count(LogLevel::Warning), 0u) << path;
    EXPECT_EQ(h.log().Count(LogLevel::Error), 0u) << path;
    // Whatever the log holds is reported with its text, since the counts above say only that
    // something was logged.
    for (const auto& r : h.log().Records()) ADD_FAILURE() << path << ": " << r.text;
    return go;
  }
  // The path is relative to the given object. A missing child gives null instead of a dereference,
  // so callers can assert on it.
  static GameObject* Child(GameObject* go, const std::string& path) {
    engine::Transform* t = go->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  }
};

TEST_F(UiBasePrefabs, EveryPrefabLoadsWithoutWarnings) {
  for (const char* path :
       {"Prefabs/UI/OkButton", "Prefabs/UI/CloseButton", "Prefabs/UI/PopupTemplate", "Prefabs/UI/CoinBar",
        "Prefabs/UI/ClaimCoin", "Prefabs/UI/Notify", "Prefabs/UI/TouchScreen"}) {
    Load(path);
  }
  // Load sees only what is logged during instantiation; these frames let the active objects start,
  // and the counts are then taken again.
  h.Frames(2);
  EXPECT_EQ(h.log().Count(LogLevel::Warning), 0u);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0u);
}

TEST_F(UiBasePrefabs, ButtonsCarryAButtonAndTheOkTextIsLocalized) {
  GameObject* ok = Load("Prefabs/UI/OkButton");
  GameObject* close = Load("Prefabs/UI/CloseButton");
  ASSERT_NE(ok->GetComponent<engine::Button>(), nullptr);
  ASSERT_NE(close->GetComponent<engine::Button>(), nullptr);
  h.Frame();  // texts localize when they start
  auto* text = Child(ok, "Text")->GetComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "OK");
}

TEST_F(UiBasePrefabs, TheDialogTemplateHasThePopupLayoutAndOpensAndCloses) {
  GameObject* go = Load("Prefabs/UI/PopupTemplate");
  // The dialog is stored inactive and appears only through ShowPopup.
  EXPECT_FALSE(go->activeSelf());
  auto* popup = go->GetComponent<Popup>();
  ASSERT_NE(popup, nullptr);
  GameObject* overlay = go->FindChild("Overlay");
  GameObject* box = go->FindChild("Popup");
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(box, nullptr);
  ASSERT_NE(Child(box, "HideBtn"), nullptr);
  // The references must point into this instance, so they are compared with the components found
  // under the new object.
  EXPECT_EQ(popup->_overlay.Get(), overlay->GetComponent<engine::CanvasGroup>());
  EXPECT_EQ(popup->_popup.Get(), box->GetComponent<UIAnim>());
  EXPECT_EQ(popup->_hideBtn.Get(), Child(box, "HideBtn")->GetComponent<engine::Button>());
  auto* scale = box->GetComponent<ScaleFade>();
  ASSERT_NE(scale, nullptr);
  // These two assets supply the durations used for the waits below, so a null has to stop the test
  // here.
  ASSERT_NE(scale->_scaleFadeIntro, nullptr);
  ASSERT_NE(scale->_scaleFadeOuttro, nullptr);
  EXPECT_EQ(scale->_introEase, engine::Ease::OutBack);
  EXPECT_EQ(scale->_outtroEase, engine::Ease::InBack);

  bool opened = false;
  popup->ShowPopup([&] { opened = true; });
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(popup->_hideBtn->interactable());  // locked while the intro runs
  // The wait is taken from the asset, so retiming the animation does not break the test; 0.1 s
  // covers the final frames.
  h.Seconds(scale->_scaleFadeIntro->Duration + 0.1f);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(popup->_hideBtn->interactable());
  EXPECT_FLOAT_EQ(overlay->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
  // An opened dialog registers itself as the last active one, and closing has to take it off
  // again, as the end of this test checks.
  EXPECT_EQ(Popup::GetLastActivePopup(), popup);

  engine::testing::UiDriver ui;
  // Clicking through the driver tests the button's own connection to the dialog, which a direct
  // call to hide it would bypass.
  EXPECT_TRUE(ui.Click(&popup->_hideBtn->gameObject()));  // the close button closes the dialog
  h.Seconds(scale->_scaleFadeOuttro->Duration + 0.1f);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(Popup::GetLastActivePopup(), nullptr);
}

TEST_F(UiBasePrefabs, TheCoinBarShowsTheProfileCoins) {
  // Set before the prefab is loaded, because the text is checked without running a frame or
  // sending a change.
  UserData::Instance().SetCoin(1234);
  GameObject* go = Load("Prefabs/UI/CoinBar");
  auto* bar = go->GetComponent<CoinBarCtrl>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->CoinIcon(), nullptr);
  EXPECT_EQ(bar->_coinTxt->text(), "1234");
  // Loading an active bar is enough for the static lookup to find it.
  EXPECT_EQ(CoinBarCtrl::GetActiveCoinBar(), bar);
}

TEST_F(UiBasePrefabs, TheClaimCoinPoolFliesEveryCoinAndHides) {
  GameObject* go = Load("Prefabs/UI/ClaimCoin");
  auto* claim = go->GetComponent<ClaimCoinCtrl>();
  ASSERT_NE(claim, nullptr);
  int first = 0, done = 0;
  // The counters tell one call from several: with eight coins in flight, each callback must still
  // run exactly once.
  claim->PlayAnim(
      {540, 960, 0}, {200, 1800, 0}, 50, true, false, [&] { ++first; }, [&] { ++done; });
  // The pool is already filled when PlayAnim returns, before the first frame.
  ASSERT_EQ(claim->_coins.size(), 8u);
  EXPECT_EQ(claim->_coinTxt->text(), "+50");
  // Three seconds is meant to outlast the whole flight, including the last coin, after which the
  // object hides itself.
  h.Seconds(3.0f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(UiBasePrefabs, TheToastShowsItsMessageAndVanishes) {
  GameObject* go = Load("Prefabs/UI/Notify");
  auto* toast = go->GetComponent<NotifyCtrl>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->_canvasGroup.Get(), go->GetComponent<engine::CanvasGroup>());
  toast->Show("Cart is full");
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(toast->_message->text(), "Cart is full");
  // The toast hides itself after its own move time, so the wait follows that field instead of a
  // fixed number.
  h.Seconds(toast->_timeMove + 0.1f);
  EXPECT_FALSE(go->activeSelf());
}

// Entries end visible, exits end invisible; element moves carry no fade.
TEST_F(UiBasePrefabs, AnimationAssetsLoadAsTheirKindAndEndVisibleOrHidden) {
  // The scale flag chooses the asset type to load, and toFade is the alpha at which the animation
  // ends. PanelOut ends at 0, for example, while ElementOut ends at 1 although it is an exit.
  struct Case {
    const char* path;
    bool scale;
    float toFade;
  };
  const Case cases[] = {{"SO/UIAnim/PopupIn", true, 1},    {"SO/UIAnim/PopupOut", true, 0},
                        {"SO/UIAnim/DialogIn", true, 1},   {"SO/UIAnim/DialogOut", true, 0},
                        {"SO/UIAnim/PanelIn", false, 1},   {"SO/UIAnim/PanelOut", false, 0},
                        {"SO/UIAnim/FadeIn", false, 1},    {"SO/UIAnim/FadeOut", false, 0},
                        {"SO/UIAnim/ElementIn", false, 1}, {"SO/UIAnim/ElementOut", false, 1}};
  for (const Case& c : cases) {
    if (c.scale) {
      auto* so = engine::Resources::Load<ScaleFadeSO>(c.path);
      ASSERT_NE(so, nullptr) << c.path;
      // A duration of zero would leave no animation to see, so it has to be positive in both
      // branches.
      EXPECT_GT(so->Duration, 0.0f) << c.path;
      EXPECT_FLOAT_EQ(so->ToFade, c.toFade) << c.path;
    } else {
      auto* so = engine::Resources::Load<MoveFadeSO>(c.path);
      ASSERT_NE(so, nullptr) << c.path;
      EXPECT_GT(so->Duration, 0.0f) << c.path;
      EXPECT_FLOAT_EQ(so->ToFade, c.toFade) << c.path;
    }
  }
  EXPECT_EQ(h.log().Count(LogLevel::Warning), 0u);
}

TEST_F(UiBasePrefabs, TheTouchScreenHasItsSound) {
  GameObject* go = Load("Prefabs/UI/TouchScreen");
  auto* touch = go->GetComponent<TouchScreenCtrl>();
  ASSERT_NE(touch, nullptr);
  // The clip is checked before its name is read; a path that fails to resolve would leave it null.
  ASSERT_NE(touch->_audio, nullptr);
  EXPECT_EQ(touch->_audio->name(), "click");
}

}  // namespace
