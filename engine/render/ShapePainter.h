// ShapePainter: drawn art for sprites without pixels that name a shape kind — the kind's
// silhouette in tones of the sprite's colour — and the readable label such art carries.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {

class Painter;
class Sprite;
class TextPainter;

class ShapePainter {
 public:
  ShapePainter(Painter& painter, TextPainter& text, float scale) : painter_(painter), text_(text), scale_(scale) {}

  // Draws a silhouette over a target box; false for "box", "pill" and unknown kinds (the
  // caller draws its rounded box; an unknown kind is logged once).
  bool Draw(std::string_view kind, const Rect& box, Color color);
  // The label in the lower middle of the box on a dark band, sized to the box.
  void Label(const std::string& text, const Rect& box, Color color);

  // The descriptor's label (empty: none), else its name without a frame number and with
  // spaces for dashes ("bear-blueberry_2" -> "bear blueberry").
  static std::string LabelOf(const Sprite& sprite);

 private:
  Painter& painter_;
  TextPainter& text_;
  float scale_;  // target pixels per logical pixel
};

}  // namespace engine
