// OffscreenTarget: a frame drawn by the software renderer into memory (no display needed).
#pragma once

#include <memory>

#include "engine/render/RenderTarget.h"

struct SDL_Surface;

namespace engine {

class OffscreenTarget : public RenderTarget {
 public:
  // A target of that many logical pixels; nullptr (logged) when SDL cannot make one.
  static std::unique_ptr<OffscreenTarget> Create(int width, int height);
  ~OffscreenTarget() override;

  SDL_Renderer* renderer() const override { return renderer_; }
  SDL_Surface* surface() const override { return surface_; }

 private:
  OffscreenTarget(int width, int height, SDL_Surface* surface, SDL_Renderer* renderer);
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace engine
