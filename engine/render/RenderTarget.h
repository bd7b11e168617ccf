// RenderTarget: where a frame of the logical screen is drawn — an offscreen image or a window.
// Drawing uses logical screen pixels (y down); the target keeps the last frame readable.
#pragma once

#include <vector>

#include "engine/core/Color.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  virtual SDL_Renderer* renderer() const = 0;
  // The pixels the software renderer draws on; null for an accelerated renderer.
  virtual SDL_Surface* surface() const { return nullptr; }
  int width() const { return width_; }  // logical pixels
  int height() const { return height_; }
  // Shows the drawn frame (a window); nothing offscreen.
  virtual void Present() {}
  // The drawn frame, top row first, width() × height() values.
  virtual std::vector<Color32> ReadPixels() const;

 protected:
  RenderTarget(int width, int height) : width_(width), height_(height) {}
  int width_;
  int height_;
};

}  // namespace engine
