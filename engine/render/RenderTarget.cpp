// RenderTarget: reading the frame back through the renderer.
#include "engine/render/RenderTarget.h"

#include "engine/render/SdlApi.h"

#include "engine/core/Log.h"

namespace engine {

std::vector<Color32> RenderTarget::ReadPixels() const {
  std::vector<Color32> pixels(static_cast<std::size_t>(width_) * height_);
  if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4) != 0)
    Log::Warning("Cannot read the frame back: {}", SDL_GetError());
  return pixels;
}

}  // namespace engine
