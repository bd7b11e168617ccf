// WindowTarget: a desktop window showing the logical screen scaled (1080×1920 at half scale in
// a 540×960 window). Frames are drawn at the window's own resolution, with the accelerated
// renderer where there is one and the software renderer elsewhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/RenderTarget.h"

struct SDL_Window;

namespace engine {

class WindowTarget : public RenderTarget {
 public:
  // Opens the window; nullptr (logged) without a display.
  static std::unique_ptr<WindowTarget> Create(const std::string& title, int logicalWidth, int logicalHeight,
                                              float scale);
  ~WindowTarget() override;

  SDL_Renderer* renderer() const override { return renderer_; }
  SDL_Surface* surface() const override;
  void Present() override;
  SDL_Window* window() const { return window_; }
  uint32_t windowId() const;
  // A window pixel (y down) as a logical screen point (y up, as input expects).
  Vector2 ToScreenPoint(float windowX, float windowY) const;

 private:
  WindowTarget(int width, int height, int logicalWidth, int logicalHeight, SDL_Window* window, SDL_Renderer* renderer);
  int logicalWidth_, logicalHeight_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool software_;
};

}  // namespace engine
