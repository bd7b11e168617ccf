// ImageMesh: quads for simple, sliced and linear fills; triangle fans for radial fills.
#include "engine/render/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Turns a rectangle and an image shape into a flat triangle list. BuildImageMesh picks one builder
// by type: nine quads for a sliced image, one cut quad for a linear fill, a fan for a partial
// radial fill, and a plain quad for the rest. The builders append to the same output vector, and a
// shape with nothing to show leaves it empty. Angles are in radians, counter-clockwise from the
// positive x axis, with y up.
constexpr float kPi = std::numbers::pi_v<float>;

// Maps a local point to its fraction of the rectangle; a side of zero length gives 0 instead of a
// division by zero.
Vector2 UvAt(const Rect& rect, Vector2 p) {
  return {rect.width > 0 ? (p.x - rect.x) / rect.width : 0, rect.height > 0 ? (p.y - rect.y) / rect.height : 0};
}

// Two triangles over a local quad with its own uv quad.
void AddQuad(std::vector<MeshVertex>& out, Rect pos, Rect uv) {
  // Empty quads are dropped here, so callers may pass slices or fills of no width or height.
  if (pos.width <= 0 || pos.height <= 0) return;
  MeshVertex a{pos.min(), uv.min()}, b{{pos.xMax(), pos.y}, {uv.xMax(), uv.y}};
  MeshVertex c{pos.max(), uv.max()}, d{{pos.x, pos.yMax()}, {uv.x, uv.yMax()}};
  out.insert(out.end(), {a, b, c, a, c, d});
}

// Shrinks one side around the centre until the sprite's aspect fits: a 200x50 sprite in a 100x100
// rectangle has aspect 4, so the height becomes 25 and y moves up by 37.5. Without a usable size
// the rectangle is returned unchanged.
Rect KeepAspect(const Rect& rect, Vector2 spriteSize) {
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  float aspect = spriteSize.x / spriteSize.y;
  if (rect.width / rect.height > aspect) {
    float w = rect.height * aspect;
    return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
  }
  float h = rect.width / aspect;
  return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
}

// Needs a sprite size above zero, since the borders are divided by it; BuildImageMesh checks that
// first.
void AddSliced(std::vector<MeshVertex>& out, const Rect& rect, const ImageShape& s) {
  float l = s.border[0], b = s.border[1], r = s.border[2], t = s.border[3];
  // Borders shrink together when the rectangle is smaller than they are.
  float sx = l + r > rect.width && l + r > 0 ? rect.width / (l + r) : 1.0f;
  float sy = b + t > rect.height && b + t > 0 ? rect.height / (b + t) : 1.0f;
  // With width 30 and borders 20 and 40, sx is 0.5: the side columns become 10 and 20 wide and the
  // middle one vanishes. The texture cuts below stay unscaled, so borders are squeezed, not
  // cropped.
  const float xs[4] = {rect.x, rect.x + l * sx, rect.xMax() - r * sx, rect.xMax()};
  const float ys[4] = {rect.y, rect.y + b * sy, rect.yMax() - t * sy, rect.yMax()};
  const float us[4] = {0, l / s.spriteSize.x, 1 - r / s.spriteSize.x, 1};
  const float vs[4] = {0, b / s.spriteSize.y, 1 - t / s.spriteSize.y, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !s.fillCenter) continue;
      AddQuad(out, Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]), Rect::MinMax(us[i], vs[j], us[i + 1], vs[j + 1]));
    }
}

// Cuts position and texture by the same share, so the picture is revealed rather than stretched.
// At amount 0.25 and origin 1, a width of 200 keeps its right 50 pixels with u from 0.75 to 1.
void AddLinearFill(std::vector<MeshVertex>& out, const Rect& rect, const ImageShape& s) {
  Rect pos = rect, uv{0, 0, 1, 1};
  float a = s.fillAmount;
  if (s.fillMethod == Image::FillMethod::Horizontal) {
    pos.width *= a;
    uv.width = a;
    if (s.fillOrigin == 1) {
      pos.x = rect.xMax() - pos.width;
      uv.x = 1 - a;
    }
  } else {
    pos.height *= a;
    uv.height = a;
    if (s.fillOrigin == 1) {
      pos.y = rect.yMax() - pos.height;
      uv.y = 1 - a;
    }
  }
  AddQuad(out, pos, uv);
}

// Where a ray from c at angle a leaves the rectangle.
Vector2 RayExit(const Rect& r, Vector2 c, float a) {
  float dx = std::cos(a), dy = std::sin(a);
  float t = 1e30f;
  // Takes the nearest side the ray heads for. The threshold matters for rays along an edge:
  // rounding leaves the cosine of a right angle slightly off zero, and a ray up the left edge
  // would otherwise seem to leave at once.
  if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
  if (t > 1e29f) t = 0;
  return {c.x + dx * t, c.y + dy * t};
}

// A fan from c sweeping `sweep` radians from `start` (negative: clockwise), clipped to the rect.
void AddFan(std::vector<MeshVertex>& out, const Rect& rect, Vector2 c, float start, float sweep) {
  if (std::fabs(sweep) < 1e-5f) return;
  std::vector<float> angles{start, start + sweep};
  const Vector2 corners[4] = {rect.min(), {rect.xMax(), rect.y}, rect.max(), {rect.x, rect.yMax()}};
  float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  // Corners inside the sweep become extra fan points. Between neighbouring angles the border is
  // then one straight side; without them a triangle would cut the corner off.
  for (const Vector2& k : corners) {
    // A corner that is the fan's own centre has no direction.
    if (std::fabs(k.x - c.x) < 1e-6f && std::fabs(k.y - c.y) < 1e-6f) continue;
    float a = std::atan2(k.y - c.y, k.x - c.x);
    // atan2 gives angles within half a turn of zero, while a sweep can run from -2.5 pi to 3 pi,
    // so each corner is tried in the neighbouring turns as well.
    for (int turn = -2; turn <= 2; ++turn) {
      float at = a + static_cast<float>(turn) * 2 * kPi;
      if (at > lo && at < hi) angles.push_back(at);
    }
  }
  std::sort(angles.begin(), angles.end());
  MeshVertex centre{c, UvAt(rect, c)};
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    Vector2 p = RayExit(rect, c, angles[i]), q = RayExit(rect, c, angles[i + 1]);
    out.insert(out.end(), {centre, {p, UvAt(rect, p)}, {q, UvAt(rect, q)}});
  }
}

void AddRadialFill(std::vector<MeshVertex>& out, const Rect& rect, const ImageShape& s) {
  // Wraps any origin into 0 to 3, negative ones included: -1 becomes 3.
  const int o = ((s.fillOrigin % 4) + 4) % 4;
  const float dir = s.fillClockwise ? -1.0f : 1.0f;
  Vector2 c;
  float range, start;
  switch (s.fillMethod) {
    case Image::FillMethod::Radial90: {
      // Origins: bottom-left, top-left, top-right, bottom-right; the fan spans the quadrant.
      const Vector2 corner[4] = {rect.min(), {rect.x, rect.yMax()}, rect.max(), {rect.xMax(), rect.y}};
      const float quadrant[4] = {0, -kPi / 2, kPi, kPi / 2};  // lowest angle of each quadrant
      c = corner[o];
      range = kPi / 2;
      // A clockwise fan starts at the quadrant's upper angle and sweeps down: origin 0 at amount
      // 0.5 covers 90 to 45 degrees.
      start = s.fillClockwise ? quadrant[o] + range : quadrant[o];
      break;
    }
    case Image::FillMethod::Radial180: {
      // Origins: bottom, left, top, right edge centres; the fan spans the inner half.
      const Vector2 edge[4] = {{rect.center().x, rect.y},
                               {rect.x, rect.center().y},
                               {rect.center().x, rect.yMax()},
                               {rect.xMax(), rect.center().y}};
      const float half[4] = {0, -kPi / 2, kPi, kPi / 2};
      c = edge[o];
      range = kPi;
      start = s.fillClockwise ? half[o] + range : half[o];
      break;
    }
    default: {
      // Origins: bottom, right, top, left.
      const float from[4] = {-kPi / 2, 0, kPi / 2, kPi};
      c = rect.center();
      range = 2 * kPi;
      // Both directions share this start, because a full turn ends where it began.
      start = from[o];
      break;
    }
  }
  AddFan(out, rect, c, start, dir * range * s.fillAmount);
}

}  // namespace

std::vector<MeshVertex> BuildImageMesh(const Rect& rect, const ImageShape& shape) {
  std::vector<MeshVertex> out;
  const bool hasSprite = shape.spriteSize.x > 0 && shape.spriteSize.y > 0;
  const bool hasBorder = shape.border[0] + shape.border[1] + shape.border[2] + shape.border[3] > 0;
  switch (shape.type) {
    case Image::Type::Sliced:
      if (hasSprite && hasBorder) {
        AddSliced(out, rect, shape);
        return out;
      }
      break;
    case Image::Type::Filled: {
      Rect r = shape.preserveAspect ? KeepAspect(rect, shape.spriteSize) : rect;
      if (shape.fillAmount <= 0) return out;
      // Linear fills are handled before the full-amount test, which lets a complete radial fill
      // use one quad instead of a fan.
      if (shape.fillMethod == Image::FillMethod::Horizontal || shape.fillMethod == Image::FillMethod::Vertical)
        AddLinearFill(out, r, shape);
      else if (shape.fillAmount >= 1) AddQuad(out, r, {0, 0, 1, 1});
      else AddRadialFill(out, r, shape);
      return out;
    }
    default: break;
  }
  // Also reached by sliced images lacking a sprite or border; these fill the whole rectangle, as
  // the aspect is kept here for simple images only.
  AddQuad(out, shape.preserveAspect && shape.type == Image::Type::Simple ? KeepAspect(rect, shape.spriteSize) : rect,
          {0, 0, 1, 1});
  return out;
}

}  // namespace engine
