// WindowEvents: the event mapping.
#include "engine/render/WindowEvents.h"

#include "engine/render/SdlApi.h"

#include "engine/core/Runtime.h"
#include "engine/render/OverlayLayer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {

// Translates SDL events into pointer input, text editing, tilt, and focus and pause calls on the
// runtime. Mouse positions are scaled from the window to the logical screen and flipped, as window
// y runs down: in a 540 by 960 window on a 1080 by 1920 screen, (0, 0) becomes (0, 1920). A window
// side of zero uses a factor of 1. Handle dispatches each event, while the minimized flag, the
// last pointer position and the held arrow keys carry state from one event to the next.
Vector2 WindowToScreenPoint(Vector2 window, Vector2 windowSize, Vector2 logicalSize) {
  const float sx = windowSize.x > 0 ? logicalSize.x / windowSize.x : 1.0f;
  const float sy = windowSize.y > 0 ? logicalSize.y / windowSize.y : 1.0f;
  return {window.x * sx, logicalSize.y - window.y * sy};
}

namespace {
// The input field that has the keyboard: the selected object's, while it is focused.
InputField* FocusedInputField() {
  GameObject* selected = EventSystem::current().currentSelectedGameObject();
  InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
  // A selected field that has lost its focus counts as none, so typing goes nowhere.
  return field && field->isFocused() ? field : nullptr;
}
}  // namespace

Vector2 WindowEvents::Point(int x, int y) const {
  return WindowToScreenPoint({static_cast<float>(x), static_cast<float>(y)}, windowSize_, logicalSize_);
}

void WindowEvents::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: quitRequested_ = true; break;
    case SDL_WINDOWEVENT: OnWindow(e); break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) OnPointer(PointerInput::Kind::Down, Point(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) OnPointer(PointerInput::Kind::Up, Point(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION: OnPointer(PointerInput::Kind::Move, Point(e.motion.x, e.motion.y)); break;
    case SDL_MOUSEWHEEL: OnScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}); break;
    case SDL_TEXTINPUT:
      // While a modal overlay is shown, typed text is dropped, as OnEditKey does with the editing
      // keys.
      if (!OverlayLayer::Current().modalShown())
        if (InputField* field = FocusedInputField()) field->TypeText(e.text.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(e, e.type == SDL_KEYDOWN); break;
    default: break;
  }
}

void WindowEvents::OnWindow(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE: quitRequested_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Minimize has already reported the loss of focus, so a later event must not repeat it.
      if (!minimized_) runtime_.SetFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (!minimized_) runtime_.SetFocus(true);  // a restore gains focus after resuming
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: Minimize(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: Restore(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Later mouse positions are scaled by this size, so it has to follow every resize.
      windowSize_ = {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
      break;
    default: break;
  }
}

void WindowEvents::Minimize() {
  // Minimizing and hiding both lead here; the flag makes the second one do nothing, so pauses and
  // resumes stay paired.
  if (minimized_) return;
  minimized_ = true;
  runtime_.SetFocus(false);
  runtime_.Pause();
}

void WindowEvents::Restore() {
  // Showing or maximizing a window that was not minimized must not resume anything. The order
  // mirrors Minimize: resume first, then focus.
  if (!minimized_) return;
  minimized_ = false;
  runtime_.Resume();
  runtime_.SetFocus(true);
}

void WindowEvents::OnPointer(PointerInput::Kind kind, Vector2 point) {
  // Remembered for OnScroll, which is given no position of its own.
  lastPointer_ = point;
  RoutePointer({kind, 0, point, {}});
}

void WindowEvents::OnScroll(Vector2 delta) { RoutePointer({PointerInput::Kind::Scroll, 0, lastPointer_, delta}); }

void WindowEvents::OnEditKey(int32_t key) {
  if (OverlayLayer::Current().modalShown()) return;
  InputField* field = FocusedInputField();
  if (!field) return;
  if (key == SDLK_BACKSPACE) field->Backspace();
  else field->Submit();
}

void WindowEvents::OnKey(const SDL_Event& e, bool down) {
  switch (e.key.keysym.sym) {
    case SDLK_BACKSPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // Acts on the press alone, so the release does not edit or submit a second time.
      if (down) OnEditKey(e.key.keysym.sym);
      return;
    case SDLK_LEFT: left_ = down; break;
    case SDLK_RIGHT: right_ = down; break;
    case SDLK_UP: up_ = down; break;
    case SDLK_DOWN: down_ = down; break;
    default: return;
  }
  // Built from the held keys rather than the event, so opposite arrows cancel to 0 and releasing
  // one brings back the other's tilt.
  const float x = (right_ ? kTilt : 0.0f) - (left_ ? kTilt : 0.0f);
  const float y = (up_ ? kTilt : 0.0f) - (down_ ? kTilt : 0.0f);
  Input::SetAcceleration({x, y, 0.0f});
}

}  // namespace engine
