// Camera: an orthographic view of the world looking along its forward (+z) axis; converts
// between screen pixels and world points. Camera::main() is the first enabled "MainCamera".
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  static Camera* main();
  static const std::vector<Camera*>& allCameras();

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  float orthographicSize() const { return orthographicSize_; }  // half the view height in world units
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float aspect() const;  // width / height of the screen unless one was set
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }
  int depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  int pixelWidth() const;
  int pixelHeight() const;
  Vector3 forward() const;

  // Screen pixels (z = distance along forward) to world, and back.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool orthographic_ = true;
  float orthographicSize_ = 5.0f;
  float aspect_ = 0.0f;
  int depth_ = 0;
};

}  // namespace engine
