// WindowEvents: the event mapping.
#include "engine/render/WindowEvents.h"

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Input.h"

namespace engine {

Vector2 WindowToScreenPoint(Vector2 window, Vector2 windowSize, Vector2 logicalSize) {
  const float sx = windowSize.x > 0 ? logicalSize.x / windowSize.x : 1.0f;
  const float sy = windowSize.y > 0 ? logicalSize.y / windowSize.y : 1.0f;
  return {window.x * sx, logicalSize.y - window.y * sy};
}

Vector2 WindowEvents::Point(int x, int y) const {
  return WindowToScreenPoint({static_cast<float>(x), static_cast<float>(y)}, windowSize_, logicalSize_);
}

void WindowEvents::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      OnWindow(e);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) Input::PointerDown(Point(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) Input::PointerUp(Point(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      Input::PointerMove(Point(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      OnKey(e, e.type == SDL_KEYDOWN);
      break;
    default:
      break;
  }
}

void WindowEvents::OnWindow(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (!minimized_) runtime_.SetFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (!minimized_) runtime_.SetFocus(true);  // a restore gains focus after resuming
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      Minimize();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      Restore();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      windowSize_ = {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
      break;
    default:
      break;
  }
}

void WindowEvents::Minimize() {
  if (minimized_) return;
  minimized_ = true;
  runtime_.SetFocus(false);
  runtime_.Pause();
}

void WindowEvents::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  runtime_.Resume();
  runtime_.SetFocus(true);
}

void WindowEvents::OnKey(const SDL_Event& e, bool down) {
  switch (e.key.keysym.sym) {
    case SDLK_LEFT: left_ = down; break;
    case SDLK_RIGHT: right_ = down; break;
    case SDLK_UP: up_ = down; break;
    case SDLK_DOWN: down_ = down; break;
    default: return;
  }
  const float x = (right_ ? kTilt : 0.0f) - (left_ ? kTilt : 0.0f);
  const float y = (up_ ? kTilt : 0.0f) - (down_ ? kTilt : 0.0f);
  Input::SetAcceleration({x, y, 0.0f});
}

}  // namespace engine
