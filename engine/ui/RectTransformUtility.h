// Conversions between screen points and rect transforms. A null camera means an overlay canvas,
// where world space is screen pixels; otherwise the camera's ray meets the rectangle's plane.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {

// The world point on the rectangle's plane under a screen point; false when the ray misses it.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
// The same point in the rectangle's local space (relative to its pivot).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera = nullptr);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

}  // namespace RectTransformUtility
}  // namespace engine
