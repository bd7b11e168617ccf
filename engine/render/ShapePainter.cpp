// ShapePainter: silhouettes as triangle fans, labels on a band.
#include "engine/render/ShapePainter.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/media/Sprite.h"
#include "engine/render/Painter.h"
#include "engine/render/Silhouette.h"
#include "engine/render/TextPainter.h"

namespace engine {

namespace {

constexpr float kMinLabel = 16.0f;  // logical pixels
constexpr float kMaxLabel = 34.0f;

// Tone -0.2 takes a channel of 0.5 down to 0.4, towards black; tone 0.5 takes it to 0.75, towards
// white. Alpha is kept.
Color Toned(Color c, float tone) {
  if (tone < 0) return {c.r * (1 + tone), c.g * (1 + tone), c.b * (1 + tone), c.a};
  return {c.r + (1 - c.r) * tone, c.g + (1 - c.g) * tone, c.b + (1 - c.b) * tone, c.a};
}

}  // namespace

bool ShapePainter::Draw(std::string_view kind, const Rect& box, Color color) {
  const auto& parts = SilhouetteOf(kind);
  if (parts.empty()) {
    static std::set<std::string, std::less<>> reported;
    // insert reports true only for a new kind, so a sprite drawn every frame warns once.
    if (kind != "box" && kind != "pill" && reported.insert(std::string(kind)).second)
      Log::Warning("Unknown sprite shape '{}': drawn as a box", kind);
    return false;
  }
  // Silhouettes live in a unit square, 0 to 1 both ways; this stretches them over the box.
  auto at = [&](Vector2 p) { return Vector2{box.x + p.x * box.width, box.y + p.y * box.height}; };
  std::vector<PaintVertex> fan;
  for (const SilhouettePart& part : parts) {
    fan.clear();
    const Vector2 centre = at(part.fan);
    const std::size_t n = part.outline.size();
    // One triangle per outline edge, 3 * n vertices in all; the modulo joins the last point to the
    // first.
    for (std::size_t i = 0; i < n; ++i)
      for (Vector2 p : {centre, at(part.outline[i]), at(part.outline[(i + 1) % n])}) fan.push_back({p, {}});
    painter_.Triangles(fan, nullptr, Toned(color, part.tone));
  }
  return true;
}

void ShapePainter::Label(const std::string& text, const Rect& box, Color color) {
  if (text.empty() || color.a < 0.2f) return;
  float size = std::clamp(box.height * 0.16f, kMinLabel * scale_, kMaxLabel * scale_);
  const float chars = static_cast<float>(std::max<std::size_t>(text.size(), 1));
  // A 200 x 150 box at scale_ 1 with 10 characters starts at 24, under the width limit of 32.9,
  // and gets a band 163.2 wide whose middle lies 105 below the box's top.
  size = std::min(size, box.width * 0.92f / (chars * 0.56f));  // about the width of the glyphs
  if (size < 9.0f * scale_) return;
  const float bandWidth = std::min(box.width, chars * size * 0.58f + size);
  const Rect band{box.x + (box.width - bandWidth) * 0.5f, box.y + box.height * 0.7f - size * 0.7f, bandWidth,
                  size * 1.4f};
  // A radius of half the band's height makes the ends round.
  painter_.FillRoundedRect(band, size * 0.7f, Color{0, 0, 0, 0.45f * color.a});
  text_.Label(text, band, size, Color{1, 1, 1, color.a}, TextPainter::Align::Centre);
}

std::string ShapePainter::LabelOf(const Sprite& sprite) {
  if (sprite.label) return *sprite.label;
  std::string name = sprite.name();
  // Only digits after the last underscore are cut: walk_2_10 becomes walk_2, while tile_ and
  // bear_big stay whole.
  if (auto cut = name.find_last_of('_');
      cut != std::string::npos && cut + 1 < name.size() &&
      std::all_of(name.begin() + static_cast<long>(cut) + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
    name.erase(cut);
  std::replace(name.begin(), name.end(), '-', ' ');
  return name;
}

}  // namespace engine
