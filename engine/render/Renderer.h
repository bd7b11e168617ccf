// Renderer: draws frames of the scene's UI on a target (window or offscreen) at the target's
// own resolution. Attached to a runtime it draws every frame in the render phase and presents
// it, unless the frame would draw exactly what the last one drew; it serves screen captures,
// which are always of the full logical screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"

namespace engine {

class FontCache;
class Painter;
class PictureCache;
class RenderTarget;
class ShapeCache;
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
  PictureCache& pictures() const { return *pictures_; }
  // Draws the scene, then the run's overlay layer, now (cleared to the background colour first).
  void DrawFrame();
  // The frame system's step: draws and presents the frame unless it is the one shown already.
  void RenderFrame();
  // The next RenderFrame draws and presents, changed or not (the window was uncovered).
  void Invalidate() { shownValid_ = false; }
  // The logical screen as the last frame shows it (row 0 at the bottom); a target of another
  // size has it drawn now at the logical size.
  std::shared_ptr<Texture2D> LastFrame();
  // Draws a frame at the logical size and writes it as a PNG; false (logged) when the file
  // cannot be written.
  bool SavePng(const std::filesystem::path& file);

  // Draws and presents every frame of the runtime, and makes screen captures read this renderer.
  void Attach(Runtime& runtime);
  void Detach();

  // Frames drawn and frames skipped by RenderFrame.
  uint64_t framesDrawn() const { return framesDrawn_; }
  uint64_t framesSkipped() const { return framesSkipped_; }

  Color background = Color::black();

 private:
  void Record(DrawList& list);
  void EndFrame();
  uint64_t Changes() const;  // texture, shape and picture changes so far
  bool LogicalSize() const;
  std::vector<Color32> ScreenPixels();  // drawn now at the logical size, top row first

  std::unique_ptr<RenderTarget> target_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<ShapeCache> shapes_;
  std::unique_ptr<PictureCache> pictures_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<TextPainter> text_;
  std::unique_ptr<Renderer> logical_;  // captures of a target of another size
  DrawList next_, shown_;
  uint64_t shownChanges_ = 0;
  bool shownValid_ = false;
  uint64_t framesDrawn_ = 0, framesSkipped_ = 0;
  Runtime* runtime_ = nullptr;
  Runtime::SystemToken system_ = 0;
};

}  // namespace engine
