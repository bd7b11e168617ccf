// TextPainter: layout through TextLayout, glyph textures cached by text and style.
#include "engine/render/TextPainter.h"

#include "engine/render/SdlApi.h"
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/media/Sprite.h"
#include "engine/media/SpriteSet.h"
#include "engine/media/Texture2D.h"
#include "engine/render/FontCache.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Draws rich text by laying it out in local units and converting to target pixels. Measuring and
// drawing both pick fonts through PixelSize, so the widths used for wrapping belong to the faces
// that are drawn. Draw runs DrawLayout once per effect copy and then for the text itself;
// DrawGlyphs takes its textures from the shared cache, and DrawSprite handles inline pictures.
int PixelSize(float size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Text extents in local units, measured with the faces at the target's pixel size.
TextMeasure MeasureWith(FontCache& fonts, float scale) {
  // The font cache is captured by reference, so the returned function must not outlive it.
  return [&fonts, scale](const std::string& s, float size, bool bold) -> TextExtent {
    TTF_Font* font = fonts.Get(PixelSize(size, scale), bold);
    // Without a font, each byte counts as half the size: "abcd" at size 20 measures 40 by 20.
    if (!font) return {s.size() * size * 0.5f, size};
    int w = 0, h = 0;
    // Empty text skips measuring but still reports the face's height, which the layout needs for
    // blank lines.
    if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return {static_cast<float>(w) / scale, static_cast<float>(TTF_FontHeight(font)) / scale};
  };
}

}  // namespace

Vector2 TextPainter::DrawnExtent(FontCache& fonts, const Text& text, Vector2 size) {
  // Top-left alignment starts lines at zero, so the furthest right and bottom edges are the extent
  // itself, not shifted by free space.
  TextLayoutOptions options{size.x, size.y, Text::Alignment::TopLeft, text.wordWrapping(), text.lineSpacing()};
  Vector2 extent;
  for (const PlacedRun& p : LayoutText(text.runs(), options, MeasureWith(fonts, 1.0f))) {
    extent.x = std::max(extent.x, p.box.x + p.box.width);
    extent.y = std::max(extent.y, p.box.y + p.box.height);
  }
  return extent;
}

void TextPainter::Draw(const Text& text, const Rect& targetRect, float scale, float alpha, const Outline* effect) {
  // Rejecting a scale of zero or less also protects the divisions by scale in the layout.
  if (text.text().empty() || scale <= 0) return;
  if (effect) {
    Color c = effect->effectColor();
    if (effect->useGraphicAlpha()) c.a *= text.color().a;
    // The fade is already in the effect's colour here, which is why the copies below are drawn
    // with alpha 1; passing alpha again would fade them twice.
    c.a *= alpha;
    const Vector2 d = effect->effectDistance();
    const float offsets[4][2] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    // The four diagonal copies are drawn before the text so that they lie beneath it. Distances
    // are in local units, hence the scaling, and y is negated because the target's y points down.
    for (const auto& o : offsets) DrawLayout(text, targetRect, scale, 1.0f, c, true, o[0] * scale, -o[1] * scale);
  }
  DrawLayout(text, targetRect, scale, alpha, Color::white(), false, 0, 0);
}

void TextPainter::DrawLayout(const Text& text, const Rect& targetRect, float scale, float alpha, Color tintOverride,
                             bool overrideColour, float dx, float dy) {
  const TextMeasure measure = MeasureWith(fonts_, scale);
  TextLayoutOptions options{targetRect.width / scale, targetRect.height / scale, text.alignment(), text.wordWrapping(),
                            text.lineSpacing()};
  // Effect copies get no glyph outline. Otherwise a positive width gives at least one pixel: width
  // 0.2 at font size 40 and scale 2 gives 4.8, rounded to 5.
  const int outline =
      overrideColour || text.outlineWidth() <= 0
          ? 0
          : std::max(1, static_cast<int>(std::lround(text.outlineWidth() * text.fontSize() * scale * 0.3f)));
  for (const PlacedRun& p : LayoutText(text.runs(), options, measure)) {
    float x = targetRect.x + p.box.x * scale + dx, y = targetRect.y + p.box.y * scale + dy;
    Color c = overrideColour ? tintOverride : p.run.color;
    c.a *= alpha;
    if (p.run.kind == TextRun::Kind::Sprite) {
      const float s = p.box.width * scale;
      const Sprite* sprite = text.spriteSet() ? text.spriteSet()->Find(p.run.text) : nullptr;
      if (sprite && overrideColour) continue;  // effects shadow the glyphs, not the pictures
      // The fallback square is inset by a tenth on each side: a 40-pixel sprite box gets a
      // 32-pixel square. It is also drawn in effect passes when the name is not found in the set.
      if (!sprite || !DrawSprite(*sprite, {x, y, s, s}, alpha * text.color().a))
        painter_.FillRect({x + s * 0.1f, y + s * 0.1f, s * 0.8f, s * 0.8f}, c);
      continue;
    }
    const int px = PixelSize(p.run.size, scale);
    if (outline > 0) {
      Color oc = text.outlineColor();
      oc.a *= alpha * text.color().a;
      // The outlined glyphs go down first, under the fill. Their texture is larger by the outline
      // on every side, so moving it up and left by that much keeps both aligned.
      DrawGlyphs(p.run.text, x - static_cast<float>(outline), y - static_cast<float>(outline), px, p.run.bold, oc,
                 outline);
    }
    DrawGlyphs(p.run.text, x, y, px, p.run.bold, c, 0);
  }
}

void TextPainter::DrawGlyphs(const std::string& text, float x, float y, int pixelSize, bool bold, Color color,
                             int outline) {
  if (text.find_first_not_of(' ') == std::string::npos) return;
  TTF_Font* font = fonts_.Get(pixelSize, bold, outline);
  if (!font) return;
  // Glyphs are rendered in their colour, so that drawing them blends without tinting.
  const SDL_Color ink{Channel(color.r), Channel(color.g), Channel(color.b), 255};
  // The key holds what shapes the pixels: size, weight, outline, ink and text. Alpha is left out
  // and applied when blitting, so fading text reuses one texture instead of making one per step.
  std::string key =
      fmt::format("text|{}|{}|{}|{:02x}{:02x}{:02x}|{}", pixelSize, bold, outline, ink.r, ink.g, ink.b, text);
  // The function runs only when the key is not cached, and the cache then frees the surface it
  // returns.
  SDL_Texture* t = textures_.GetNamed(key, [&] { return TTF_RenderUTF8_Blended(font, text.c_str(), ink); });
  if (!t) return;
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  // Whole-pixel positions and the texture's own size keep the glyphs from being resampled.
  painter_.Blit(t, {std::round(x), std::round(y), static_cast<float>(w), static_cast<float>(h)},
                Color{1, 1, 1, color.a});
}

bool TextPainter::DrawSprite(const Sprite& sprite, const Rect& box, float alpha) {
  const Color fade{1, 1, 1, alpha};
  // Sources are tried in order: the picture, then the PNG, then a rounded box in the sprite's
  // colour. A picture that cannot be had falls through to the next.
  if (!sprite.picturePath.empty() && pictures_)
    if (SDL_Texture* picture = pictures_->Get(sprite.picturePath, box.width, box.height)) {
      painter_.Blit(picture, box, fade);
      return true;
    }
  std::shared_ptr<Texture2D> texture = sprite.pngPath.empty() ? nullptr : sprite.texture();
  // A placeholder texture does not count as the sprite's PNG, so the coloured box is used instead.
  if (texture && !texture->placeholder())
    if (SDL_Texture* t = textures_.Get(texture)) {
      painter_.Blit(t, box, fade);
      return true;
    }
  if (sprite.color.a <= 0) return false;
  painter_.FillRoundedRect(box, box.height * 0.2f, sprite.color.WithAlpha(sprite.color.a * alpha));
  return true;
}

void TextPainter::Label(const std::string& text, const Rect& targetRect, float pixelSize, Color color, Align align) {
  TTF_Font* font = fonts_.Get(PixelSize(pixelSize, 1.0f), false);
  if (!font || text.empty()) return;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  painter_.PushClip(targetRect);
  // Centred text wider than the rectangle gets a negative offset and loses equal parts at both
  // ends to the clip.
  const float x =
      align == Align::Left ? targetRect.x : targetRect.x + (targetRect.width - static_cast<float>(w)) * 0.5f;
  DrawGlyphs(text, x, targetRect.y + (targetRect.height - static_cast<float>(h)) * 0.5f, PixelSize(pixelSize, 1.0f),
             false, color, 0);
  painter_.PopClip();
}

}  // namespace engine
