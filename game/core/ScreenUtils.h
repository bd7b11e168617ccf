// ScreenUtils: the first touch's position and a UI rectangle in screen space.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

class ScreenUtils {
 public:
  // (0, 0) with no touch (the offset is not added); else the first touch plus the offset.
  static engine::Vector3 GetTouchPosition(engine::Vector3 offset = {});
  static engine::Rect RectTransformToScreenSpace(const engine::RectTransform& transform, const engine::Camera* cam,
                                                 bool cutDecimals = false);
};
