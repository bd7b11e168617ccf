// TriangleFill: SDL's triangle coverage, computed per row as one span per triangle.
#include "engine/render/TriangleFill.h"

#include "engine/render/SdlApi.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Beyond this many pixels from the origin SDL's integer edge functions could overflow, so its
// result is not reproduced here.
constexpr float kMaxCoordinate = 4096.0f;

struct FixedPoint {
  int64_t x, y;  // half pixels
};

int64_t Cross(FixedPoint a, FixedPoint b, int64_t cx, int64_t cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

bool TopLeft(FixedPoint a, FixedPoint b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
  const int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

// A corner square to the axes (one pair of corners on a vertical, one on a horizontal) is what
// SDL needs to take two triangles in a row for a rectangle.
bool SquareCorner(const DrawVertex* v) {
  const bool sameX = v[0].x == v[1].x || v[1].x == v[2].x || v[0].x == v[2].x;
  const bool sameY = v[0].y == v[1].y || v[1].y == v[2].y || v[0].y == v[2].y;
  return sameX && sameY;
}

bool InRange(float v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; }

struct Span {
  int64_t from, to;  // columns, [from, to)
};

// Narrows the span to the columns x where w + x·step (an edge function along the row) is ≥ 0.
void Narrow(Span& span, int64_t w, int64_t step) {
  if (step == 0) {
    if (w < 0) span.to = span.from;
  } else if (step > 0) {
    span.from = std::max(span.from, -FloorDiv(w, step));  // ceil(−w / step)
  } else {
    span.to = std::min(span.to, FloorDiv(w, -step) + 1);
  }
}

void FillTriangle(SDL_Surface* surface, const DrawVertex* v, int x0, int y0, int x1, int y1, uint32_t pixel) {
  // Positions as SDL's software renderer queues them: cut to whole pixels, then doubled.
  FixedPoint d[3];
  for (int i = 0; i < 3; ++i) d[i] = {int64_t{static_cast<int>(v[i].x)} * 2, int64_t{static_cast<int>(v[i].y)} * 2};
  int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return;
  const bool clockwise = area > 0;
  const int64_t minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
  const int64_t minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
  // The bounding box SDL walks: from the smallest corner, as wide as the corners' spread.
  const int64_t bx0 = std::max<int64_t>(minX / 2, x0), bx1 = std::min<int64_t>(minX / 2 + (maxX - minX) / 2, x1);
  const int64_t by0 = std::max<int64_t>(minY / 2, y0), by1 = std::min<int64_t>(minY / 2 + (maxY - minY) / 2, y1);
  if (bx0 >= bx1 || by0 >= by1) return;
  const int64_t sign = clockwise ? 1 : -1;
  const FixedPoint edges[3][2] = {{d[1], d[2]}, {d[2], d[0]}, {d[0], d[1]}};
  int64_t bias[3], step[3];
  for (int e = 0; e < 3; ++e) {
    const FixedPoint a = edges[e][0], b = edges[e][1];
    bias[e] = TopLeft(a, b, clockwise) ? 0 : -1;
    step[e] = sign * (a.y - b.y) * 2;  // per pixel to the right
  }
  for (int64_t y = by0; y < by1; ++y) {
    Span span{0, bx1 - bx0};
    for (int e = 0; e < 3 && span.from < span.to; ++e)
      Narrow(span, sign * Cross(edges[e][0], edges[e][1], bx0 * 2 + 1, y * 2 + 1) + bias[e], step[e]);
    if (span.from >= span.to) continue;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
    std::fill(row + bx0 + span.from, row + bx0 + span.to, pixel);
  }
}

}  // namespace

bool FillTriangles(SDL_Surface* surface, const DrawVertex* vertices, std::size_t count, bool clipped,
                   const DrawRect& clip) {
  if (!surface || !surface->pixels || count < 3) return false;
  const Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
  const DrawRgba c = vertices[0].color;
  for (std::size_t i = 0; i < count; ++i) {
    const DrawVertex& v = vertices[i];
    if (!(v.color == c) || !InRange(v.x) || !InRange(v.y)) return false;
  }
  for (std::size_t i = 0; i + 2 < count; i += 3)
    if (SquareCorner(vertices + i)) return false;
  int x0 = 0, y0 = 0, x1 = surface->w, y1 = surface->h;
  if (clipped) {
    x0 = std::max(x0, clip.x), y0 = std::max(y0, clip.y);
    x1 = std::min(x1, clip.x + clip.w), y1 = std::min(y1, clip.y + clip.h);
  }
  const uint32_t alpha = format == SDL_PIXELFORMAT_ARGB8888 ? uint32_t{c.a} << 24 : 0;
  const uint32_t pixel = alpha | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
  for (std::size_t i = 0; i + 2 < count; i += 3) FillTriangle(surface, vertices + i, x0, y0, x1, y1, pixel);
  return true;
}

}  // namespace engine
