// Painter: SDL geometry calls with the clip stack applied.
#include "engine/render/Painter.h"

#include "engine/render/SdlApi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
}  // namespace

void Painter::Clear(Color color) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  ApplyClip();
}

namespace {

bool Same(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

// Six vertices a b c a c d forming a rectangle whose edges follow the axes with the texture
// unrotated; such quads are blitted, which samples textures exactly.
bool IsAxisQuad(const PaintVertex* v) {
  if (!Same(v[3].position, v[0].position) || !Same(v[4].position, v[2].position)) return false;
  const Vector2 a = v[0].position, b = v[1].position, c = v[2].position, d = v[5].position;
  const bool edgesAlongAxes = std::fabs(a.y - b.y) < 1e-3f && std::fabs(b.x - c.x) < 1e-3f &&
                              std::fabs(c.y - d.y) < 1e-3f && std::fabs(d.x - a.x) < 1e-3f;
  const bool uvAlongAxes = std::fabs(v[0].uv.y - v[1].uv.y) < 1e-6f && std::fabs(v[1].uv.x - v[2].uv.x) < 1e-6f;
  return edgesAlongAxes && uvAlongAxes;
}

void BlitQuad(SDL_Renderer* renderer, SDL_Texture* texture, const PaintVertex* v) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const PaintVertex &a = v[0], &c = v[2];  // opposite corners
  SDL_FRect dst{std::min(a.position.x, c.position.x), std::min(a.position.y, c.position.y),
                std::fabs(c.position.x - a.position.x), std::fabs(c.position.y - a.position.y)};
  // The texture runs the other way along an axis where uv falls as the position grows.
  int flip = SDL_FLIP_NONE;
  if ((c.position.x - a.position.x) * (c.uv.x - a.uv.x) < 0) flip |= SDL_FLIP_HORIZONTAL;
  if ((c.position.y - a.position.y) * (c.uv.y - a.uv.y) < 0) flip |= SDL_FLIP_VERTICAL;
  float u0 = std::min(a.uv.x, c.uv.x) * static_cast<float>(w), u1 = std::max(a.uv.x, c.uv.x) * static_cast<float>(w);
  float v0 = std::min(a.uv.y, c.uv.y) * static_cast<float>(h), v1 = std::max(a.uv.y, c.uv.y) * static_cast<float>(h);
  SDL_Rect src{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
               std::max(1, static_cast<int>(std::lround(u1 - u0))), std::max(1, static_cast<int>(std::lround(v1 - v0)))};
  SDL_RenderCopyExF(renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

void Painter::Triangles(const std::vector<PaintVertex>& vertices, SDL_Texture* texture, Color color) {
  if (vertices.size() < 3 || color.a <= 0.0f || clippedAway()) return;
  SDL_Color c = ToSdl(color);
  std::vector<SDL_Vertex> v;
  v.reserve(vertices.size());
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    if (texture && i % 6 == 0 && i + 6 <= vertices.size() && IsAxisQuad(&vertices[i])) {
      SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(texture, c.a);
      BlitQuad(renderer_, texture, &vertices[i]);
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      i += 3;
      continue;
    }
    for (std::size_t k = i; k < i + 3; ++k)
      v.push_back({{vertices[k].position.x, vertices[k].position.y}, c, {vertices[k].uv.x, vertices[k].uv.y}});
  }
  if (v.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size() - v.size() % 3), nullptr, 0);
}

void Painter::FillRect(const Rect& rect, Color color) {
  if (color.a <= 0.0f || clippedAway()) return;
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderFillRectF(renderer_, &r);
}

void Painter::FillRoundedRect(const Rect& rect, float radius, Color color) {
  const float r = std::min({radius, rect.width * 0.5f, rect.height * 0.5f});
  if (r < 1.0f) {
    FillRect(rect, color);
    return;
  }
  // A fan from the centre over the outline: four quarter circles joined by straight edges.
  const int steps = std::clamp(static_cast<int>(r / 3.0f), 3, 16);
  const Vector2 centres[4] = {{rect.xMax() - r, rect.y + r},
                              {rect.xMax() - r, rect.yMax() - r},
                              {rect.x + r, rect.yMax() - r},
                              {rect.x + r, rect.y + r}};
  std::vector<Vector2> outline;
  outline.reserve(4 * (steps + 1));
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= steps; ++i) {
      // Angles in y-down space: 270°→360° is the top-right corner; each corner turns 90° further.
      const float a = std::numbers::pi_v<float> * (1.5f + 0.5f * static_cast<float>(corner) +
                                                  0.5f * static_cast<float>(i) / static_cast<float>(steps));
      outline.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
    }
  const Vector2 mid{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
  std::vector<PaintVertex> fan;
  fan.reserve(outline.size() * 3);
  for (std::size_t i = 0; i < outline.size(); ++i)
    for (Vector2 p : {mid, outline[i], outline[(i + 1) % outline.size()]}) fan.push_back({p, {}});
  Triangles(fan, nullptr, color);
}

void Painter::Blit(SDL_Texture* texture, const Rect& rect, Color tint) {
  if (!texture || tint.a <= 0.0f || clippedAway()) return;
  SDL_Color c = ToSdl(tint);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderCopyF(renderer_, texture, nullptr, &r);
}

void Painter::PushClip(const Rect& rect) {
  Rect r = rect;
  if (!clips_.empty()) {
    const Rect& top = clips_.back();
    float x0 = std::max(r.x, top.x), y0 = std::max(r.y, top.y);
    float x1 = std::min(r.xMax(), top.xMax()), y1 = std::min(r.yMax(), top.yMax());
    r = Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
  }
  clips_.push_back(r);
  ApplyClip();
}

void Painter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Painter::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& r = clips_.back();
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
  // An empty SDL clip rectangle means "no clipping", so an empty clip draws nothing instead.
  SDL_Rect sdl{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
  SDL_RenderSetClipRect(renderer_, &sdl);
}

}  // namespace engine
