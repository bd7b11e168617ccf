// OverlayPainter: drawing for overlays in logical screen pixels (origin bottom-left, as input
// and the ad views use), scaled to the target: filled boxes, outlines, centred one-line labels and
// pictures of the picture set.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {

class Painter;
class PictureCache;
class TextPainter;

class OverlayPainter {
 public:
  // scale: target pixels per screen pixel.
  OverlayPainter(Painter& painter, TextPainter& text, int screenWidth, int screenHeight, float scale = 1.0f,
                 PictureCache* pictures = nullptr)
      : painter_(painter),
        text_(text),
        pictures_(pictures),
        width_(screenWidth),
        height_(screenHeight),
        scale_(scale) {}

  int width() const { return width_; }
  int height() const { return height_; }
  void Fill(const Rect& screenRect, Color color);
  void Outline(const Rect& screenRect, float thickness, Color color);
  void Label(const std::string& text, const Rect& screenRect, float pixelSize, Color color);
  // The picture of that name at its own aspect, centred in the rectangle and rasterised at the
  // drawn size; false (nothing drawn) when it cannot be read or there is no picture cache.
  bool Picture(const std::string& name, const Rect& screenRect);

  // A screen rectangle (y up) as target pixels (y down).
  Rect ToTarget(const Rect& screenRect) const;

 private:
  Painter& painter_;
  TextPainter& text_;
  PictureCache* pictures_;
  int width_, height_;
  float scale_;
};

}  // namespace engine
