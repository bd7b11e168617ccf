// Shared set-up for the dialog tests: the game's types, an overlay canvas, the dialog prefabs
// loaded from the assets, and frame stepping helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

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

  // Frames until the predicate holds (see Harness::FramesUntil).
  template <class P>
  bool FramesUntil(P&& predicate, float seconds) {
    return harness.FramesUntil(std::forward<P>(predicate), seconds);
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
  engine::GameObject* canvas = nullptr;
};

}  // namespace dialogs
