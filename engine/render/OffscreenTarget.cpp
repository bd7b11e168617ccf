// OffscreenTarget: an ARGB surface (the format textures are blitted from fastest) with a software
// renderer on it.
#include "engine/render/OffscreenTarget.h"

#include "engine/render/SdlApi.h"

#include "engine/core/Log.h"
#include "engine/render/SdlLibrary.h"

namespace engine {

// Starts SDL, makes the surface, then a renderer drawing into it, and hands both to a target that
// owns them. A failure at either of the last two steps is logged, and a surface already made is
// freed before null is returned.
std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height) {
  if (!SdlLibrary::Start()) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    Log::Error("Cannot make an offscreen target of {}x{}: {}", width, height, SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(width, height, surface, renderer));
}

OffscreenTarget::OffscreenTarget(int width, int height, SDL_Surface* surface, SDL_Renderer* renderer)
    : RenderTarget(width, height), surface_(surface), renderer_(renderer) {}

OffscreenTarget::~OffscreenTarget() {
  // The renderer goes first because it draws into the surface, which must outlive it.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

}  // namespace engine
