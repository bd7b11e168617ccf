// Painter: draw commands with the clip stack applied.
#include "engine/render/Painter.h"

#include "engine/render/SdlApi.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ShapeCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Records drawing calls as commands in the list handed to Begin, which has to come first because
// the list pointer starts null. Each shape becomes the plainest command that fits: a whole-pixel
// fill, a texture copy, or geometry for triangles that do not pair into axis-aligned quads. The
// clip stack holds float rectangles for further intersection, while a whole-pixel form of the top
// one is kept beside it and copied into each clipped command.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
DrawRgba ToRgba(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
int Round(float v) { return static_cast<int>(std::lround(v)); }

// The clip as SDL applies it: whole pixels, never empty (an empty SDL clip rectangle means "no
// clipping"; an empty clip is skipped before drawing instead).
DrawRect ClipPixels(const Rect& r) {
  const int x0 = Round(r.x), y0 = Round(r.y), x1 = Round(r.xMax()), y1 = Round(r.yMax());
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

// A thousandth of a pixel of slack, so corners that float arithmetic left slightly apart still
// count as one.
bool Same(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

// Six vertices a b c a c d forming a rectangle whose edges follow the axes with the texture
// unrotated; such quads are copied, which samples textures exactly, or filled.
bool IsAxisQuad(const PaintVertex* v) {
  // The second triangle must start at a and go on to c, so both triangles share that diagonal and
  // the last vertex is d.
  if (!Same(v[3].position, v[0].position) || !Same(v[4].position, v[2].position)) return false;
  const Vector2 a = v[0].position, b = v[1].position, c = v[2].position, d = v[5].position;
  // The first edge has to be horizontal. A quad listed with a vertical first edge, such as (0,0)
  // (0,10) (10,10) (10,0), fails here and is drawn as geometry.
  const bool edgesAlongAxes = std::fabs(a.y - b.y) < 1e-3f && std::fabs(b.x - c.x) < 1e-3f &&
                              std::fabs(c.y - d.y) < 1e-3f && std::fabs(d.x - a.x) < 1e-3f;
  const bool uvAlongAxes = std::fabs(v[0].uv.y - v[1].uv.y) < 1e-6f && std::fabs(v[1].uv.x - v[2].uv.x) < 1e-6f;
  return edgesAlongAxes && uvAlongAxes;
}

}  // namespace

void Painter::Begin(DrawList& list) {
  list_ = &list;
  list_->Clear();
  // Drops clips left from the frame before, so a push without its pop does not carry over.
  clips_.clear();
}

DrawCommand Painter::Command(DrawCommand::Kind kind, DrawRgba color) const {
  DrawCommand c;
  c.kind = kind;
  c.color = color;
  // Textured commands overwrite this afterwards, since a texture can bring its own transparency.
  c.blend = color.a < 255;
  c.clipped = !clips_.empty();
  if (c.clipped) c.clip = clipPixels_;
  return c;
}

void Painter::Clear(Color color) {
  DrawCommand c = Command(DrawCommand::Kind::Clear, ToRgba(color));
  // The background has to reach the whole target, even with a clip pushed.
  c.clipped = false, c.clip = {};
  list_->Add(c);
}

void Painter::Fill(int x, int y, int w, int h, DrawRgba color) {
  // Bands of a rounded box can be empty, for example the middle one when twice the radius equals
  // the height.
  if (w <= 0 || h <= 0) return;
  DrawCommand c = Command(DrawCommand::Kind::Fill, color);
  c.target = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
  list_->Add(c);
}

void Painter::Copy(SDL_Texture* texture, DrawRect source, DrawRectF target, DrawRgba tint, bool blend, int flip) {
  DrawCommand c = Command(DrawCommand::Kind::Copy, tint);
  c.blend = blend || tint.a < 255;
  c.texture = texture;
  c.source = source;
  c.target = target;
  c.flip = static_cast<uint8_t>(flip);
  list_->Add(c);
}

void Painter::CopyQuad(SDL_Texture* texture, const PaintVertex* v, DrawRgba tint, bool blend) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const PaintVertex &a = v[0], &c = v[2];  // opposite corners
  const DrawRectF dst{std::min(a.position.x, c.position.x), std::min(a.position.y, c.position.y),
                      std::fabs(c.position.x - a.position.x), std::fabs(c.position.y - a.position.y)};
  // The texture runs the other way along an axis where uv falls as the position grows.
  int flip = SDL_FLIP_NONE;
  // With x rising from 10 to 50 while u falls from 1 to 0, the product is 40 * -1, so the copy is
  // mirrored. When both fall the product is positive and no flip is needed.
  if ((c.position.x - a.position.x) * (c.uv.x - a.uv.x) < 0) flip |= SDL_FLIP_HORIZONTAL;
  if ((c.position.y - a.position.y) * (c.uv.y - a.uv.y) < 0) flip |= SDL_FLIP_VERTICAL;
  const float u0 = std::min(a.uv.x, c.uv.x) * static_cast<float>(w),
              u1 = std::max(a.uv.x, c.uv.x) * static_cast<float>(w);
  const float v0 = std::min(a.uv.y, c.uv.y) * static_cast<float>(h),
              v1 = std::max(a.uv.y, c.uv.y) * static_cast<float>(h);
  // On a texture 64 wide, u from 0.25 to 0.75 gives x 16 and width 32. The minimum of one texel
  // keeps a uv range of no width, a single sampled colour, from giving an empty source.
  const DrawRect src{Round(u0), Round(v0), std::max(1, Round(u1 - u0)), std::max(1, Round(v1 - v0))};
  Copy(texture, src, dst, tint, blend, flip);
}

void Painter::Triangles(const std::vector<PaintVertex>& vertices, SDL_Texture* texture, Color color) {
  if (vertices.size() < 3 || color.a <= 0.0f || clippedAway()) return;
  const DrawRgba c = ToRgba(color);
  const bool blend = c.a < 255 || (texture && !textures_.IsOpaque(texture));
  // Vertices go straight into the list; the mark is where the pending run starts, and flush makes
  // one geometry command of what was added since.
  const std::size_t mark = list_->VertexMark();
  auto flush = [&](std::size_t from) {
    DrawCommand g = Command(DrawCommand::Kind::Geometry, c);
    g.blend = blend;
    g.texture = texture;
    list_->AddGeometry(g, from);
  };
  std::size_t from = mark;
  // One or two vertices left over after the last whole triangle are ignored.
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    // Quads are tried only at multiples of six: one at vertices 3 to 8, behind a lone triangle,
    // stays geometry.
    if (i % 6 == 0 && i + 6 <= vertices.size() && IsAxisQuad(&vertices[i])) {
      flush(from);  // the triangles before the quad stay below it
      if (texture) {
        CopyQuad(texture, &vertices[i], c, blend);
      } else {
        const Vector2 a = vertices[i].position, b = vertices[i + 2].position;
        FillRect(Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)), color);
      }
      from = list_->VertexMark();
      // With the loop's own step of three this passes all six vertices of the quad.
      i += 3;
      continue;
    }
    for (std::size_t k = i; k < i + 3; ++k) {
      const PaintVertex& v = vertices[k];
      list_->AddVertex({v.position.x, v.position.y, c, v.uv.x, v.uv.y});
    }
  }
  flush(from);
}

void Painter::FillRect(const Rect& rect, Color color) {
  if (color.a <= 0.0f || clippedAway()) return;
  // The pixels whose centres are inside, as triangles cover them.
  const int x0 = Round(rect.x), y0 = Round(rect.y);
  // The size comes from the rounded edges, not from a rounded width, so neighbours sharing an edge
  // leave no gap or overlap: 0.4 to 1.6 fills 0 to 2, and 1.6 to 3.2 fills 2 to 3.
  Fill(x0, y0, Round(rect.xMax()) - x0, Round(rect.yMax()) - y0, ToRgba(color));
}

void Painter::FillRoundedRect(const Rect& rect, float radius, Color color) {
  if (color.a <= 0.0f || clippedAway()) return;
  const int x0 = Round(rect.x), y0 = Round(rect.y), x1 = Round(rect.xMax()), y1 = Round(rect.yMax());
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return;
  const DrawRgba c = ToRgba(color);
  // Whole-number halves keep the corners apart: a 7 by 5 box gets a radius of 2 at most.
  const int r = std::min({Round(radius), w / 2, h / 2});
  // A radius that rounds to 0, or no disc returned, gives a plain box with square corners.
  SDL_Texture* disc = r >= 1 ? shapes_.Disc(r, c) : nullptr;
  if (!disc) {
    Fill(x0, y0, w, h, c);
    return;
  }
  // Three bands that do not overlap (so a translucent box blends once), then the corners.
  Fill(x0, y0 + r, w, h - 2 * r, c);
  Fill(x0 + r, y0, w - 2 * r, r, c);
  Fill(x0 + r, y1 - r, w - 2 * r, r, c);
  // The colour already went into Disc, so its quarters are copied with a neutral tint.
  const DrawRgba white{255, 255, 255, 255};
  const float fr = static_cast<float>(r);
  const float left = static_cast<float>(x0), right = static_cast<float>(x1 - r);
  const float top = static_cast<float>(y0), bottom = static_cast<float>(y1 - r);
  Copy(disc, {0, 0, r, r}, {left, top, fr, fr}, white, true);
  Copy(disc, {r, 0, r, r}, {right, top, fr, fr}, white, true);
  Copy(disc, {0, r, r, r}, {left, bottom, fr, fr}, white, true);
  Copy(disc, {r, r, r, r}, {right, bottom, fr, fr}, white, true);
}

void Painter::Blit(SDL_Texture* texture, const Rect& rect, Color tint) {
  if (!texture || tint.a <= 0.0f || clippedAway()) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  Copy(texture, {0, 0, w, h}, {rect.x, rect.y, rect.width, rect.height}, ToRgba(tint), !textures_.IsOpaque(texture));
}

void Painter::PushClip(const Rect& rect) {
  Rect r = rect;
  if (!clips_.empty()) {
    const Rect& top = clips_.back();
    float x0 = std::max(r.x, top.x), y0 = std::max(r.y, top.y);
    float x1 = std::min(r.xMax(), top.xMax()), y1 = std::min(r.yMax(), top.yMax());
    // Rectangles that miss each other give zero size, not a negative one: 0 to 10 inside 20 to 30
    // has x0 20 and x1 10, so the width becomes 0 and clippedAway() holds.
    r = Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
  }
  clips_.push_back(r);
  clipPixels_ = ClipPixels(r);
}

void Painter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  // After the last pop the old pixels remain, but Command reads them only while the stack has a
  // clip.
  if (!clips_.empty()) clipPixels_ = ClipPixels(clips_.back());
}

}  // namespace engine
