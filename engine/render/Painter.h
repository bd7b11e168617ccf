// Painter: records coloured and textured drawing in target pixels (y down), inside a stack of
// clip rectangles, into a frame's draw list. What is opaque replaces the pixels below it
// instead of blending; rounded boxes are bands and cached corner discs.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

struct SDL_Texture;

namespace engine {

class ShapeCache;
class TextureCache;

struct PaintVertex {
  Vector2 position;  // target pixels, y down
  Vector2 uv;        // texture coordinates, v down
};

class Painter {
 public:
  Painter(const TextureCache& textures, ShapeCache& shapes) : textures_(textures), shapes_(shapes) {}

  // Starts a frame: what follows is recorded into the list, emptied first; no clip.
  void Begin(DrawList& list);

  void Clear(Color color);
  // Every three vertices form a triangle; a null texture fills with the colour.
  void Triangles(const std::vector<PaintVertex>& vertices, SDL_Texture* texture, Color color);
  // An axis-aligned rectangle (target pixels, y down).
  void FillRect(const Rect& rect, Color color);
  // A rectangle with corners rounded to the radius (clamped to half the shorter side), on
  // whole pixels.
  void FillRoundedRect(const Rect& rect, float radius, Color color);
  // A texture stretched over a rectangle, tinted.
  void Blit(SDL_Texture* texture, const Rect& rect, Color tint);

  // Clipping: the intersection of the pushed rectangles (target pixels, y down).
  void PushClip(const Rect& rect);
  void PopClip();
  std::optional<Rect> clip() const { return clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back()); }
  bool clippedAway() const { return !clips_.empty() && (clips_.back().width <= 0 || clips_.back().height <= 0); }

 private:
  DrawCommand Command(DrawCommand::Kind kind, DrawRgba color) const;
  void Fill(int x, int y, int w, int h, DrawRgba color);
  void Copy(SDL_Texture* texture, DrawRect source, DrawRectF target, DrawRgba tint, bool blend, int flip = 0);
  void CopyQuad(SDL_Texture* texture, const PaintVertex* v, DrawRgba tint, bool blend);

  const TextureCache& textures_;
  ShapeCache& shapes_;
  DrawList* list_ = nullptr;
  std::vector<Rect> clips_;
  DrawRect clipPixels_;  // the top clip as SDL applies it
};

}  // namespace engine
