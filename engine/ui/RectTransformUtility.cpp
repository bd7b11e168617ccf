/*
 * Casts a ray from a screen point onto a rectangle's plane, converts the hit to the rectangle's
 * local space and tests it against rect(). The functions build on one another, so a miss in the
 * first comes back as false from the others.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
  Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
  Vector3 dir{0, 0, 1};
  if (camera) {
    origin = camera->ScreenToWorldPoint(origin);
    dir = camera->forward();
  }
  Vector3 normal = rect.rotation() * Vector3{0, 0, 1};
  float denom = Vector3::Dot(dir, normal);
  // A ray parallel to the plane has no single hit, and dividing by a near-zero value would blow
  // up. worldPoint is left unwritten.
  if (std::fabs(denom) < 1e-6f) return false;
  // Distance along the ray: an unrotated rectangle at z 5 seen without a camera gives t = 5.
  float t = Vector3::Dot(rect.position() - origin, normal) / denom;
  worldPoint = origin + dir * t;
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
    localPoint = {};
    return false;
  }
  // Local space has the pivot as origin, which is also how rect() is expressed.
  localPoint = rect.InverseTransformPoint(world).xy();
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (!camera) return worldPoint.xy();
  return camera->WorldToScreenPoint(worldPoint).xy();
}

}  // namespace engine::RectTransformUtility
