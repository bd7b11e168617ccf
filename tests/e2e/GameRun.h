// The whole game on the real scene, started as the desktop program starts it (the game's
// types, the load hooks, the main scene), with frame stepping that lets worker threads answer
// and a tap through the window's input path, where overlays come before the game.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/render/OverlayLayer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

namespace e2e {

class GameRun : public ::testing::Test {
 protected:
  explicit GameRun(engine::testing::HarnessOptions options = {}) : harness(options) {}
  void SetUp() override { game::RegisterGameTypes(); }

  // The main scene in the harness's current run; before it, whatever the run must be told
  // first (consent script, settings) is set by the caller.
  void StartGame() {
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
  }
  // A fresh run of the same game on the same data folder.
  void RestartGame() {
    harness.Restart();
    StartGame();
  }

  template <class P>
  bool FramesUntil(P&& predicate, float seconds) {
    return harness.FramesUntil(std::forward<P>(predicate), seconds);
  }

  // A press and release at a screen point as the window delivers them: an overlay takes
  // them when it is there, otherwise the game does. One frame each.
  void WindowTap(engine::Vector2 point) {
    for (auto kind : {engine::PointerInput::Kind::Down, engine::PointerInput::Kind::Up}) {
      if (!engine::OverlayLayer::Current().HandlePointer({kind, 0, point, {}})) {
        if (kind == engine::PointerInput::Kind::Down) {
          engine::Input::PointerDown(point);
        } else {
          engine::Input::PointerUp(point);
        }
      }
      harness.Frame();
    }
  }

  static UIManager* Ui() { return UIManager::Instance(); }
  static bool HomeShown() { return Ui() && Ui()->Home() && Ui()->Home()->gameObject().activeInHierarchy(); }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
};

}  // namespace e2e
