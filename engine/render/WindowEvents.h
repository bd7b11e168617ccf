// WindowEvents: SDL window and input events turned into the runtime's app lifecycle and the
// engine's input. Minimising loses focus, then pauses (no frame runs until the window returns);
// restoring resumes, then gains focus; focusing another window only loses focus. The mouse is
// touch 0 in logical screen pixels, offered to the overlay layer before the game's input; the
// wheel scrolls; typed text, Backspace and Return go to the focused input field; the arrow keys
// tilt the accelerometer; closing asks to quit.
#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/ui/Input.h"

union SDL_Event;

namespace engine {

class Runtime;

// A window pixel (y down) as a logical screen point (y up).
Vector2 WindowToScreenPoint(Vector2 window, Vector2 windowSize, Vector2 logicalSize);

class WindowEvents {
 public:
  WindowEvents(Runtime& runtime, Vector2 windowSize, Vector2 logicalSize)
      : runtime_(runtime), windowSize_(windowSize), logicalSize_(logicalSize) {}

  void Handle(const SDL_Event& event);
  bool minimized() const { return minimized_; }
  bool quitRequested() const { return quitRequested_; }
  void SetWindowSize(Vector2 size) { windowSize_ = size; }

  static constexpr float kTilt = 1.0f;  // acceleration of a held arrow key, in g

 private:
  void OnWindow(const SDL_Event& event);
  void OnKey(const SDL_Event& event, bool down);
  void OnPointer(PointerInput::Kind kind, Vector2 point);
  void OnScroll(Vector2 delta);
  void OnEditKey(int32_t key);  // Backspace, Return
  void Minimize();
  void Restore();
  Vector2 Point(int x, int y) const;

  Runtime& runtime_;
  Vector2 windowSize_;
  Vector2 logicalSize_;
  bool minimized_ = false;
  bool quitRequested_ = false;
  Vector2 lastPointer_;
  bool left_ = false, right_ = false, up_ = false, down_ = false;
};

}  // namespace engine
