// What the bottom banner would steal: the controls that a tap inside the banner's rectangle
// reaches in the game's event system. The rectangle is sampled on a fine grid and each point is
// raycast as a real tap is, so covered, masked, hidden and non-interactable controls do not
// count. Areas (a control at least half the screen tall: dialog backdrops, drag surfaces) stay
// reachable above the banner and do not count either.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TestAdPresenter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"

namespace testsupport {

// Where the desktop program draws the banner (logical screen pixels, origin bottom-left).
inline engine::Rect BannerRect() { return engine::TestAdPresenter::ViewRect(engine::sdk::AdFormat::Banner); }

// An object's rectangle on the screen.
inline engine::Rect ScreenRectOf(const engine::GameObject& object) {
  const engine::RectTransform* rt = object.transform().AsRectTransform();
  if (!rt) return {};
  engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>(true);
  engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  float xmin = 1e9f, ymin = 1e9f, xmax = -1e9f, ymax = -1e9f;
  for (const engine::Vector3& corner : rt->GetWorldCorners()) {
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
    xmin = std::min(xmin, p.x), ymin = std::min(ymin, p.y);
    xmax = std::max(xmax, p.x), ymax = std::max(ymax, p.y);
  }
  return engine::Rect::MinMax(xmin, ymin, xmax, ymax);
}

// The object that a press on the hit object is delivered to, when it acts on it: the nearest
// object at or above it handling a press, a click or a drag. A scroll view counts (its content
// cannot be dragged there); a non-interactable selectable does not.
inline engine::GameObject* ControlReached(engine::GameObject* hit) {
  using namespace engine;
  for (GameObject* g = hit; g; g = g->parent()) {
    const bool handles = ExecuteEvents::CanHandle<IPointerDownHandler>(g) ||
                         ExecuteEvents::CanHandle<IPointerClickHandler>(g) ||
                         ExecuteEvents::CanHandle<IBeginDragHandler>(g);
    if (!handles) continue;
    const auto selectables = g->GetComponents<Selectable>();
    const bool anyInteractable = std::any_of(selectables.begin(), selectables.end(), [](const Selectable* s) {
      return ExecuteEvents::Receives(s) && s->IsInteractable();
    });
    const bool onlySelectables = !selectables.empty() && !ExecuteEvents::CanHandle<IBeginDragHandler>(g);
    if (onlySelectables && !anyInteractable) return nullptr;
    return g;
  }
  return nullptr;
}

// Paths of the controls that taps inside the rectangle reach, each once, with its screen
// rectangle ("Canvas/PayPanel/DoneBtn (390,40 300x120)").
inline std::vector<std::string> ControlsUnder(const engine::Rect& area) {
  std::vector<engine::GameObject*> found;
  const float screenHeight = static_cast<float>(engine::Screen::height());
  constexpr float kStep = 12.0f;
  for (float y = area.y + kStep * 0.5f; y < area.yMax(); y += kStep) {
    for (float x = area.x + kStep * 0.5f; x < area.xMax(); x += kStep) {
      engine::RaycastResult top = engine::EventSystem::current().Raycast({x, y});
      engine::GameObject* control = ControlReached(top.gameObject.Get());
      if (!control || std::find(found.begin(), found.end(), control) != found.end()) continue;
      if (ScreenRectOf(*control).height >= screenHeight * 0.5f) continue;  // an area
      found.push_back(control);
    }
  }
  std::vector<std::string> out;
  for (engine::GameObject* g : found) {
    const engine::Rect r = ScreenRectOf(*g);
    out.push_back(g->path() + " (" + std::to_string(static_cast<int>(r.x)) + "," +
                  std::to_string(static_cast<int>(r.y)) + " " + std::to_string(static_cast<int>(r.width)) + "x" +
                  std::to_string(static_cast<int>(r.height)) + ")");
  }
  return out;
}

inline std::vector<std::string> ControlsUnderBanner() { return ControlsUnder(BannerRect()); }

// A test failure naming every control under the banner on the screen shown now.
inline void ExpectClearOfBanner(const std::string& where) {
  EXPECT_THAT(ControlsUnderBanner(), ::testing::IsEmpty()) << "controls under the banner on " << where;
}

}  // namespace testsupport
