// Shared set-up for the widget tests: a harness with the game's types, an overlay canvas at the
// logical screen size, and helpers to add rectangles.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"

namespace widgets {

inline engine::RectTransform* AddRect(engine::GameObject* parent, std::string name, engine::Vector2 size = {100, 100},
                                      engine::Vector2 pos = {}) {
  auto* go = engine::GameObject::Create<engine::RectTransform>(std::move(name), parent);
  auto* rt = go->transform().AsRectTransform();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// A texture-backed sprite of the given size filled with one colour.
inline std::shared_ptr<engine::Sprite> SolidSprite(int w, int h, engine::Color32 fill) {
  auto tex = std::make_shared<engine::Texture2D>(w, h, fill);
  return engine::Sprite::Create(tex, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f});
}

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
  }
  engine::RectTransform& canvasRect() { return *canvasObject->transform().AsRectTransform(); }

  engine::testing::Harness h;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace widgets
