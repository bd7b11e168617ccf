// Input: touches, the mouse (reported as touch 0 while pressed) and the accelerometer, polled by
// the game once per frame. The platform (desktop program, tests) injects pointer events in
// logical screen pixels; each frame consumes them in order, at most one press or release per
// pointer, so a press and release injected together span two frames.
#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 rawPosition;    // where it began
  Vector2 deltaPosition;  // movement this frame
  float deltaTime = 0.0f;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

// One injected pointer event, as the event system receives it.
struct PointerInput {
  enum class Kind { Down, Move, Up, Cancel, Scroll };
  Kind kind = Kind::Move;
  int pointerId = 0;
  Vector2 position;
  Vector2 scroll;
};

class Input {
 public:
  // ---- polling (the game) ----
  static int touchCount();
  static Touch GetTouch(int index);  // a default touch when out of range
  static const std::vector<Touch>& touches();
  static bool GetMouseButton(int button);      // only the primary button (0) exists
  static bool GetMouseButtonDown(int button);  // pressed this frame
  static bool GetMouseButtonUp(int button);    // released this frame
  static Vector3 mousePosition();              // last position of pointer 0, pressed or not
  static Vector2 mouseScrollDelta();
  static Vector3 acceleration();
  static bool touchSupported() { return true; }
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool value);  // off: only the first pressed pointer counts
  static bool simulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool value);  // kept for the game; pointer 0 is the mouse

  // ---- injection (desktop program, tests) ----
  static void PointerDown(Vector2 position, int pointerId = 0);
  static void PointerMove(Vector2 position, int pointerId = 0);  // pressed or hovering
  static void PointerUp(Vector2 position, int pointerId = 0);
  static void PointerCancel(int pointerId = 0);
  static void Scroll(Vector2 delta);  // at the mouse position
  static void SetAcceleration(Vector3 value);
  static bool IsPressed(int pointerId);  // pressed as of the last injected event

  // ---- frame step (the event system) ----
  // Advances the polled state by one frame and returns the events it consumed, in order.
  static std::vector<PointerInput> BeginFrame(float unscaledDeltaTime);
};

}  // namespace engine
