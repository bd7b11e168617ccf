// Renderer: draws frames of the scene's UI on a target (window or offscreen). Attached to a
// runtime it draws every frame in the render phase, presents it, and serves screen captures.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Runtime.h"

namespace engine {

class FontCache;
class Painter;
class RenderTarget;
class TextPainter;
class Texture2D;
class TextureCache;

class Renderer {
 public:
  explicit Renderer(std::unique_ptr<RenderTarget> target);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // An offscreen renderer of the logical screen's size; nullptr (logged) when SDL fails.
  static std::unique_ptr<Renderer> Offscreen();

  RenderTarget& target() const { return *target_; }
  // Draws the scene, then the run's overlay layer, now (cleared to the background colour first).
  void DrawFrame();
  // The last frame drawn, as a texture (row 0 at the bottom).
  std::shared_ptr<Texture2D> LastFrame() const;
  // Draws a frame and writes it as a PNG; false (logged) when the file cannot be written.
  bool SavePng(const std::filesystem::path& file);

  // Draws and presents every frame of the runtime, and makes screen captures read this renderer.
  void Attach(Runtime& runtime);
  void Detach();

  Color background = Color::black();

 private:
  std::unique_ptr<RenderTarget> target_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<TextPainter> text_;
  Runtime* runtime_ = nullptr;
  Runtime::SystemToken system_ = 0;
};

}  // namespace engine
