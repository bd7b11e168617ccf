// WindowTarget: window, renderer and the logical-size frame texture.
#include "engine/render/WindowTarget.h"

#include "engine/render/SdlApi.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SdlLibrary.h"
#include "engine/render/WindowEvents.h"

namespace engine {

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
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* frame = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                    logicalWidth, logicalHeight)
                                : nullptr;
  if (!frame) {
    Log::Error("Cannot draw in the window: {}", SDL_GetError());
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetRenderTarget(renderer, frame);
  return std::unique_ptr<WindowTarget>(new WindowTarget(logicalWidth, logicalHeight, window, renderer, frame));
}

WindowTarget::WindowTarget(int width, int height, SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* frame)
    : RenderTarget(width, height), window_(window), renderer_(renderer), frame_(frame) {}

WindowTarget::~WindowTarget() {
  SDL_DestroyTexture(frame_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void WindowTarget::Present() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, frame_);
}

uint32_t WindowTarget::windowId() const { return SDL_GetWindowID(window_); }

Vector2 WindowTarget::ToScreenPoint(float windowX, float windowY) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  return WindowToScreenPoint({windowX, windowY}, {static_cast<float>(w), static_cast<float>(h)},
                             {static_cast<float>(width_), static_cast<float>(height_)});
}

}  // namespace engine
