// Silhouette: the parts of each shape kind.
#include "engine/render/Silhouette.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

SilhouettePart Rect(float x0, float y0, float x1, float y1, float tone = 0) {
  return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, tone};
}

// An ellipse arc around a centre, from angle a0 to a1 (radians, y down: -pi/2 is the top);
// radius(t) scales the radii along the arc.
template <class Radius>
std::vector<Vector2> Arc(Vector2 c, float rx, float ry, float a0, float a1, int steps, Radius radius) {
  std::vector<Vector2> points;
  // Gives steps + 1 points with both ends included; steps must be above 0 for the division.
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float a = a0 + (a1 - a0) * t, r = radius(t);
    points.push_back({c.x + rx * r * std::cos(a), c.y + ry * r * std::sin(a)});
  }
  return points;
}

SilhouettePart Ellipse(Vector2 c, float rx, float ry, float tone = 0) {
  auto outline = Arc(c, rx, ry, 0, 2 * kPi, 32, [](float) { return 1.0f; });
  // At 2 * pi the last point repeats the first, and the painter closes the outline itself, so 33
  // points become 32.
  outline.pop_back();
  return {outline, c, tone};
}

// A dome standing on a flat base at y = base, its top edge rippled by bumps.
SilhouettePart Dome(float base, float rx, float height, int bumps, float depth, float tone = 0) {
  const Vector2 c{0.5f, base};
  // From pi to 2 * pi the arc runs from the left over the top to the right; the flat base is the
  // closing edge between its ends.
  auto outline = Arc(c, rx, height, kPi, 2 * kPi, 48, [&](float t) {
    // The factor swings between 1 and 1 - depth, once per bump, and is 1 at both ends so that the
    // base keeps its full width. With 5 bumps and depth 0.08 it falls to 0.92 at t = 0.1.
    return 1.0f - depth * 0.5f * (1.0f - std::cos(2 * kPi * static_cast<float>(bumps) * t));
  });
  return {outline, {0.5f, base - 0.02f}, tone};
}

std::vector<SilhouettePart> Mold() {
  // Later parts paint over earlier ones. The dome's top centre is a dip at about y = 0.16; the
  // small ellipse reaches down to 0.17, so the two join.
  return {Dome(0.84f, 0.44f, 0.74f, 5, 0.08f), Rect(0.02f, 0.82f, 0.98f, 0.98f, -0.2f),
          Ellipse({0.5f, 0.1f}, 0.07f, 0.07f, -0.15f)};
}

std::vector<SilhouettePart> Jelly() {
  return {Dome(0.92f, 0.47f, 0.84f, 3, 0.04f), Rect(0.05f, 0.88f, 0.95f, 0.98f, -0.15f),
          Ellipse({0.32f, 0.42f}, 0.06f, 0.14f, 0.55f)};
}

std::vector<SilhouettePart> Bun() {
  std::vector<SilhouettePart> parts{Dome(0.78f, 0.5f, 0.74f, 1, 0.0f), Rect(0.01f, 0.74f, 0.99f, 0.94f, -0.18f)};
  for (Vector2 seed : {Vector2{0.3f, 0.38f}, Vector2{0.5f, 0.26f}, Vector2{0.68f, 0.4f}, Vector2{0.45f, 0.52f}})
    parts.push_back(Ellipse(seed, 0.035f, 0.025f, 0.75f));
  return parts;
}

std::vector<SilhouettePart> BunBase() {
  // With y down, 0 to pi is the lower half: from the right through y = 0.92 to the left.
  auto outline = Arc({0.5f, 0.3f}, 0.5f, 0.62f, 0, kPi, 32, [](float) { return 1.0f; });
  return {{outline, {0.5f, 0.45f}, 0}, Rect(0.0f, 0.3f, 1.0f, 0.42f, 0.3f)};
}

std::vector<SilhouettePart> Cup() {
  return {{{{0.08f, 0.12f}, {0.92f, 0.12f}, {0.78f, 0.98f}, {0.22f, 0.98f}}, {0.5f, 0.5f}, 0},
          Rect(0.02f, 0.04f, 0.98f, 0.17f, -0.2f),
          Rect(0.16f, 0.45f, 0.84f, 0.6f, 0.4f)};
}

std::vector<SilhouettePart> Plate() {
  return {Ellipse({0.5f, 0.5f}, 0.5f, 0.5f, -0.1f), Ellipse({0.5f, 0.5f}, 0.36f, 0.34f, 0.2f)};
}

std::vector<SilhouettePart> Bottle() {
  // The fan point must see every corner, or triangles spill over the outline. From (0.5, 0.6) the
  // line to (0.62, 0.1) crosses the shoulder's height, y = 0.3, at x = 0.572, inside the neck's
  // edge at 0.62.
  return {{{{0.2f, 0.98f},
            {0.8f, 0.98f},
            {0.8f, 0.46f},
            {0.62f, 0.3f},
            {0.62f, 0.1f},
            {0.38f, 0.1f},
            {0.38f, 0.3f},
            {0.2f, 0.46f}},
           {0.5f, 0.6f},
           0},
          Rect(0.35f, 0.02f, 0.65f, 0.12f, -0.35f),
          Rect(0.2f, 0.56f, 0.8f, 0.8f, 0.55f)};
}

std::vector<SilhouettePart> Bag() {
  std::vector<SilhouettePart> parts{
      {{{0.1f, 0.12f}, {0.9f, 0.12f}, {0.95f, 0.55f}, {0.9f, 0.98f}, {0.1f, 0.98f}, {0.05f, 0.55f}}, {0.5f, 0.55f}, 0},
      Rect(0.08f, 0.05f, 0.92f, 0.15f, -0.2f),
      Ellipse({0.5f, 0.56f}, 0.26f, 0.2f, 0.5f)};
  for (int i = 0; i < 7; ++i) {  // the crimped seal's teeth
    // Seven teeth of 0.12 fill 0.84, from 0.08 to 0.92, the width of the strip; their feet at 0.06
    // overlap its top at 0.05.
    const float x0 = 0.08f + 0.12f * static_cast<float>(i), x1 = x0 + 0.12f;
    parts.push_back({{{x0, 0.06f}, {(x0 + x1) * 0.5f, 0.0f}, {x1, 0.06f}}, {(x0 + x1) * 0.5f, 0.04f}, -0.2f});
  }
  return parts;
}

std::vector<SilhouettePart> Shelf() {
  return {Rect(0, 0, 1, 1, -0.25f), Rect(0.06f, 0.05f, 0.94f, 0.95f, 0.3f), Rect(0.06f, 0.33f, 0.94f, 0.39f, -0.25f),
          Rect(0.06f, 0.64f, 0.94f, 0.7f, -0.25f)};
}

std::vector<SilhouettePart> Machine() {
  return {Rect(0.05f, 0.12f, 0.95f, 1.0f), Rect(0.05f, 0.0f, 0.95f, 0.24f, -0.25f),
          Ellipse({0.5f, 0.62f}, 0.28f, 0.24f, 0.55f), Ellipse({0.82f, 0.12f}, 0.05f, 0.05f, 0.65f),
          Ellipse({0.68f, 0.12f}, 0.05f, 0.05f, 0.4f)};
}

std::vector<SilhouettePart> Room() {
  return {Rect(0, 0, 1, 1), Rect(0, 0.72f, 1, 1, -0.22f), Rect(0, 0.7f, 1, 0.72f, -0.4f),
          Rect(0.6f, 0.14f, 0.88f, 0.4f, 0.6f), Rect(0.735f, 0.14f, 0.745f, 0.4f, -0.1f)};
}

std::vector<SilhouettePart> Furniture() {
  // The slab comes after the uprights and overlaps them from 0.28 to 0.3, leaving no gap.
  return {Rect(0.08f, 0.28f, 0.18f, 1.0f, -0.25f), Rect(0.82f, 0.28f, 0.92f, 1.0f, -0.25f), Rect(0, 0.08f, 1, 0.3f),
          Rect(0, 0.26f, 1, 0.32f, -0.15f)};
}

std::vector<SilhouettePart> Disc() { return {Ellipse({0.5f, 0.5f}, 0.5f, 0.5f)}; }

}  // namespace

const std::vector<SilhouettePart>& SilhouetteOf(std::string_view kind) {
  // Built once at the first call and never changed, so the returned references stay valid;
  // std::less<> allows the lookup by string_view without making a string.
  static const std::map<std::string, std::vector<SilhouettePart>, std::less<>> kinds{
      {"disc", Disc()},       {"mold", Mold()},   {"jelly", Jelly()},        {"bun", Bun()}, {"bun-base", BunBase()},
      {"cup", Cup()},         {"plate", Plate()}, {"bottle", Bottle()},      {"bag", Bag()}, {"shelf", Shelf()},
      {"machine", Machine()}, {"room", Room()},   {"furniture", Furniture()}};
  static const std::vector<SilhouettePart> none;
  auto it = kinds.find(kind);
  return it == kinds.end() ? none : it->second;
}

// box and pill have no parts, as the caller draws them itself, so they are named here.
bool IsShapeKind(std::string_view kind) { return kind == "box" || kind == "pill" || !SilhouetteOf(kind).empty(); }

}  // namespace engine
