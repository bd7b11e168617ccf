// Shared set-up for the dialog tests: the game's types, an overlay canvas, the dialog prefabs
// loaded from the assets, and frame stepping helpers.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"

namespace dialogs {

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // A prefab from assets/Prefabs/UI/ under the canvas.
  engine::GameObject* Load(const std::string& name) {
    engine::GameObject* go = engine::InstantiatePrefab("Prefabs/UI/" + name, canvas);
    EXPECT_NE(go, nullptr) << name;
    return go;
  }
  template <class T>
  T* LoadDialog(const std::string& name) {
    engine::GameObject* go = Load(name);
    T* t = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(t, nullptr) << name;
    return t;
  }

  // Steps frames (sleeping a little, so that worker threads can answer) until the predicate
  // holds; false when it did not within the given game seconds.
  template <class P>
  bool FramesUntil(P&& predicate, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      if (predicate()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      harness.Frame();
    }
    return predicate();
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
  engine::GameObject* canvas = nullptr;
};

}  // namespace dialogs
