// UiDriver: drives the UI as a person would, for tests and end-to-end runs. It injects pointer
// input at logical screen pixels and steps one frame of the current runtime per action.
// Objects are named by path from the scene roots ("Canvas/HomePanel/StartBtn").
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

namespace engine::testing {

class UiDriver {
 public:
  explicit UiDriver(float frameSeconds = 1.0f / 60.0f) : dt_(frameSeconds) {}

  static GameObject* Find(std::string_view path);  // null (with a warning) when missing
  // The screen point at the centre of an object's rectangle.
  static Vector2 ScreenCenterOf(const GameObject& object);
  // Whether a tap at the point reaches the object (it or a child is the front-most hit).
  static bool IsHitAt(const GameObject& object, Vector2 point);

  // Press and release on the object's centre, one frame each; false (with a warning) when the
  // object is missing, inactive or covered at that point — the tap is still made if it exists.
  bool Click(std::string_view path);
  bool Click(GameObject* object);
  void Tap(Vector2 point, int pointerId = 0);

  bool Press(std::string_view path, int pointerId = 0);
  void Press(Vector2 point, int pointerId = 0);
  void MoveTo(Vector2 point, int pointerId = 0);
  void Release(int pointerId = 0);  // where the pointer is
  void Release(Vector2 point, int pointerId = 0);

  // Press at from, move in equal steps (one frame each) to to, release there.
  void Drag(Vector2 from, Vector2 to, int frames, int pointerId = 0);
  // The same with from and to relative to the object's centre.
  bool Drag(std::string_view path, Vector2 from, Vector2 to, int frames, int pointerId = 0);

  void Frame();
  Vector2 pointer() const { return last_; }

 private:
  float dt_;
  Vector2 last_;
};

}  // namespace engine::testing
