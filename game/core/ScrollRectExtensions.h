// ScrollRectExtensions: move a scroll view's content by tween or to bring a target into view.
#pragma once

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class ScrollRectExtensions {
 public:
  // Tweens the content's horizontal anchored position to value; the vertical one is kept.
  static void ScrollXTo(engine::ScrollRect& scrollRect, float value, float time, engine::Ease ease,
                        std::function<void()> onComplete);
  // Adds the target's centre, in the viewport's local space, to the content's anchored position.
  static void ScrollTo(engine::ScrollRect& scrollRect, engine::RectTransform& target, const engine::Camera* uiCamera);
};
