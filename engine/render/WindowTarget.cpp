// WindowTarget: window, renderer and the logical-size frame texture.
#include "engine/render/WindowTarget.h"

#include "engine/render/SdlApi.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SdlLibrary.h"
#include "engine/render/WindowEvents.h"

namespace engine {

// Opens an SDL window with its renderer and owns both until destruction. Create takes down the
// window again when neither an accelerated nor a software renderer can be made, so a WindowTarget
// exists only with both handles. The base class gets the scaled window size, while the logical
// size is kept for turning window positions into logical points.
std::unique_ptr<WindowTarget> WindowTarget::Create(const std::string& title, int logicalWidth, int logicalHeight,
                                                   float scale) {
  if (!SdlLibrary::StartVideo()) return nullptr;
  int w = static_cast<int>(std::lround(logicalWidth * scale));
  int h = static_cast<int>(std::lround(logicalHeight * scale));
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  if (!window) {
    Log::Error("Cannot open a window: {}", SDL_GetError());
    return nullptr;
  }
  // SDL reads this hint when a texture is created, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Log::Error("Cannot draw in the window: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<WindowTarget>(new WindowTarget(w, h, logicalWidth, logicalHeight, window, renderer));
}

WindowTarget::WindowTarget(int width, int height, int logicalWidth, int logicalHeight, SDL_Window* window,
                           SDL_Renderer* renderer)
    : RenderTarget(width, height),
      logicalWidth_(logicalWidth),
      logicalHeight_(logicalHeight),
      window_(window),
      renderer_(renderer) {
  SDL_RendererInfo info{};
  // Stays false when the query fails, and surface() then returns nullptr.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The surface belongs to the window: callers must not free it.
SDL_Surface* WindowTarget::surface() const { return software_ ? SDL_GetWindowSurface(window_) : nullptr; }

WindowTarget::~WindowTarget() {
  // The renderer draws into the window, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void WindowTarget::Present() { SDL_RenderPresent(renderer_); }

uint32_t WindowTarget::windowId() const { return SDL_GetWindowID(window_); }

Vector2 WindowTarget::ToScreenPoint(float windowX, float windowY) const {
  int w = 1, h = 1;
  // Asked at each call, so the conversion follows the window's current size and not the one given
  // to Create.
  SDL_GetWindowSize(window_, &w, &h);
  return WindowToScreenPoint({windowX, windowY}, {static_cast<float>(w), static_cast<float>(h)},
                             {static_cast<float>(logicalWidth_), static_cast<float>(logicalHeight_)});
}

}  // namespace engine
