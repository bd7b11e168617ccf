/*
 * Reads the first touch, and projects two opposite corners of a UI element to get its rectangle on
 * the screen.
 */
#include "game/core/ScreenUtils.h"

#include <cmath>

#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"

engine::Vector3 ScreenUtils::GetTouchPosition(engine::Vector3 offset) {
  if (engine::Input::touchCount() == 0) return {};
  engine::Vector2 p = engine::Input::GetTouch(0).position;
  return engine::Vector3(p) + offset;
}

engine::Rect ScreenUtils::RectTransformToScreenSpace(const engine::RectTransform& transform, const engine::Camera* cam,
                                                     bool cutDecimals) {
  auto corners = transform.GetWorldCorners();
  engine::Vector2 bl = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[0]);
  engine::Vector2 tr = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[2]);
  // The corners are cut before the size is taken, so position and size are both whole: edges at
  // 10.7 and 20.2 give 10 and a width of 10, not 9.
  if (cutDecimals) {
    bl = {std::trunc(bl.x), std::trunc(bl.y)};
    tr = {std::trunc(tr.x), std::trunc(tr.y)};
  }
  return {bl.x, bl.y, tr.x - bl.x, tr.y - bl.y};
}
