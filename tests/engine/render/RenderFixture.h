// Shared set-up for drawing tests: a harness, an overlay canvas on the 1080x1920 logical screen,
// an offscreen renderer, and helpers to place rectangles and read drawn pixels by world point.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace rendertest {

// A rectangle centred at a world point (the canvas's lower-left corner is the origin).
inline engine::RectTransform* AddRect(engine::GameObject* parent, std::string name, engine::Vector2 size,
                                      engine::Vector2 worldCentre) {
  auto* go = engine::GameObject::Create<engine::RectTransform>(std::move(name), parent);
  auto* rt = go->transform().AsRectTransform();
  rt->SetSizeDelta(size);
  rt->SetPosition({worldCentre.x, worldCentre.y, 0});
  return rt;
}

inline engine::Image* AddImage(engine::GameObject* parent, std::string name, engine::Vector2 size,
                               engine::Vector2 worldCentre, engine::Color color) {
  auto* image = AddRect(parent, std::move(name), size, worldCentre)->gameObject().AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    renderer = engine::Renderer::Offscreen();
    ASSERT_NE(renderer, nullptr);
  }

  // Draws a frame and keeps its pixels for PixelAt.
  void Redraw() {
    renderer->DrawFrame();
    frame_ = renderer->target().ReadPixels();
  }
  // The pixel of the last Redraw under a world point.
  engine::Color32 PixelAt(engine::Vector2 world) const {
    const auto& t = renderer->target();
    int x = static_cast<int>(world.x), y = t.height() - 1 - static_cast<int>(world.y);
    return frame_.at(static_cast<std::size_t>(y) * t.width() + x);
  }

  engine::testing::Harness harness;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  std::unique_ptr<engine::Renderer> renderer;

 private:
  std::vector<engine::Color32> frame_;
};

// Channels within a tolerance (blending rounds).
inline ::testing::AssertionResult Near(engine::Color32 actual, engine::Color32 expected, int tolerance = 3) {
  auto d = [](int a, int b) { return a > b ? a - b : b - a; };
  if (d(actual.r, expected.r) <= tolerance && d(actual.g, expected.g) <= tolerance &&
      d(actual.b, expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                       << ") expected (" << int(expected.r) << "," << int(expected.g) << ","
                                       << int(expected.b) << ")";
}

}  // namespace rendertest
