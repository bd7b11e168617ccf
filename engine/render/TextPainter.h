// TextPainter: rich text drawn with SDL_ttf — laid out in the text's rectangle, each run in its
// colour, size and weight, with the glyph outline and the Outline effect when present.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class FontCache;
class Outline;
class Painter;
class Text;
class TextureCache;

class TextPainter {
 public:
  TextPainter(Painter& painter, TextureCache& textures, FontCache& fonts)
      : painter_(painter), textures_(textures), fonts_(fonts) {}

  // Draws the text into its rectangle on the target; scale is target pixels per local unit.
  void Draw(const Text& text, const Rect& targetRect, float scale, float alpha, const Outline* effect);
  enum class Align { Centre, Left };
  // A one-line label in a target rectangle (centred vertically), clipped to it.
  void Label(const std::string& text, const Rect& targetRect, float pixelSize, Color color,
             Align align = Align::Centre);
  // The extent of the text as drawn in a rectangle of the given size (local units, lines wrapped
  // at its width): a wider or higher extent overflows the rectangle.
  static Vector2 DrawnExtent(FontCache& fonts, const Text& text, Vector2 size);

 private:
  void DrawLayout(const Text& text, const Rect& targetRect, float scale, float alpha, Color tintOverride,
                  bool overrideColour, float dx, float dy);
  void DrawGlyphs(const std::string& text, float x, float y, int pixelSize, bool bold, Color color, int outline);

  Painter& painter_;
  TextureCache& textures_;
  FontCache& fonts_;
};

}  // namespace engine
