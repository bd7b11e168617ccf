// TextPainter: rich text drawn with SDL_ttf — laid out in the text's rectangle, each run in its
// colour, size and weight, with the glyph outline and the Outline effect when present. An inline
// sprite is drawn as the sprite its name has in the text's sprite set (its picture, PNG or box,
// untinted but faded with the text), else as a square in the run's colour.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class FontCache;
class Outline;
class Painter;
class PictureCache;
class Sprite;
class Text;
class TextureCache;

class TextPainter {
 public:
  TextPainter(Painter& painter, TextureCache& textures, FontCache& fonts, PictureCache* pictures = nullptr)
      : painter_(painter), textures_(textures), fonts_(fonts), pictures_(pictures) {}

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
  // False when the sprite has nothing to draw with (the caller draws the square).
  bool DrawSprite(const Sprite& sprite, const Rect& box, float alpha);

  Painter& painter_;
  TextureCache& textures_;
  FontCache& fonts_;
  PictureCache* pictures_;
};

}  // namespace engine
