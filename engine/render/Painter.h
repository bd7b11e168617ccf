// Painter: draws coloured and textured triangles on a target in logical pixels (y down), inside
// a stack of clip rectangles.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct PaintVertex {
  Vector2 position;  // target pixels, y down
  Vector2 uv;        // texture coordinates, v down
};

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
  SDL_Renderer* renderer() const { return renderer_; }

  void Clear(Color color);
  // Every three vertices form a triangle; a null texture fills with the colour.
  void Triangles(const std::vector<PaintVertex>& vertices, SDL_Texture* texture, Color color);
  // An axis-aligned rectangle (target pixels, y down).
  void FillRect(const Rect& rect, Color color);
  // A rectangle with corners rounded to the radius (clamped to half the shorter side).
  void FillRoundedRect(const Rect& rect, float radius, Color color);
  // A texture stretched over a rectangle, tinted.
  void Blit(SDL_Texture* texture, const Rect& rect, Color tint);

  // Clipping: the intersection of the pushed rectangles (target pixels, y down).
  void PushClip(const Rect& rect);
  void PopClip();
  std::optional<Rect> clip() const { return clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back()); }
  bool clippedAway() const { return !clips_.empty() && (clips_.back().width <= 0 || clips_.back().height <= 0); }

 private:
  void ApplyClip();
  SDL_Renderer* renderer_;
  std::vector<Rect> clips_;
};

}  // namespace engine
