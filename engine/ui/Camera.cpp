/*
 * Keeps a list of the enabled cameras and converts points between world space, the viewport (0 to
 * 1 across the view) and screen pixels. The screen conversions only scale by the screen size; the
 * viewport ones do the rotation and orthographic scaling.
 */
#include "engine/ui/Camera.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunLocal.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
struct CameraList {
  std::vector<Camera*> items;
};
std::vector<Camera*>& Cameras() { return RunLocal<CameraList>().items; }
}  // namespace

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

Camera* Camera::main() {
  for (Camera* c : Cameras())
    if (c->CompareTag("MainCamera")) return c;
  // Reached when no enabled camera carries the tag, so callers must handle null.
  return nullptr;
}

void Camera::OnEnable() { Cameras().push_back(this); }
// The list holds raw pointers, so a camera has to leave it here.
void Camera::OnDisable() { std::erase(Cameras(), this); }

float Camera::aspect() const {
  // Zero, the default and what ResetAspect restores, means follow the screen.
  if (aspect_ > 0.0f) return aspect_;
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
Vector3 Camera::forward() const { return transform().rotation() * Vector3{0, 0, 1}; }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  float halfH = orthographicSize_;
  float halfW = halfH * aspect();
  // With size 5 and aspect 2, viewport (1, 0.5) gives local (10, 0): the right edge at mid height.
  Vector3 local{(v.x * 2.0f - 1.0f) * halfW, (v.y * 2.0f - 1.0f) * halfH, v.z};
  return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 local = transform().rotation().Inverse() * (world - transform().position());
  float halfH = orthographicSize_;
  float halfW = halfH * aspect();
  // A zero half extent yields 0, so the point lands at viewport 0.5 instead of dividing by zero.
  auto safe = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {safe(local.x, halfW) * 0.5f + 0.5f, safe(local.y, halfH) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  return ViewportToWorldPoint({s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

void Camera::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("orthographic", orthographic_);
  v.Field("orthographicSize", orthographicSize_);
  v.Field("depth", depth_);
}

}  // namespace engine
