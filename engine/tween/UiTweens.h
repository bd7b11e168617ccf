// UiTweens: tweens of UI properties (canvas-group alpha, graphic alpha and colour, anchored
// positions). Each starts from the current value when it starts; its target is the object.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

class UiTweens {
 public:
  static Tween Alpha(CanvasGroup& group, float to, float duration);
  static Tween Alpha(Graphic& graphic, float to, float duration);  // images, texts: colour alpha only
  static Tween Colour(Graphic& graphic, Color to, float duration);
  static Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
  static Tween AnchorPosX(RectTransform& rect, float to, float duration);
  static Tween AnchorPosY(RectTransform& rect, float to, float duration);
};

}  // namespace engine
