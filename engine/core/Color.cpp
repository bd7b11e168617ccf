/*
 * Converts colours between float channels, bytes and hex text, and blends them. Hex goes through
 * Color32 both ways, so ToHex rounds each channel to 8 bits.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::Lerp(Color a, Color b, float t) {
  // A t outside the range gives an end colour instead of extrapolating.
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 255, so the six-digit form is opaque.
  uint8_t c[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int v = 0;
    for (int k = 0; k < 2; ++k) {
      char ch = text[i * 2 + k];
      int d = (ch >= '0' && ch <= '9')   ? ch - '0'
              : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
              : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                         : -1;
      if (d < 0) return std::nullopt;
      // Two digits make one byte: "8A" gives 8 * 16 + 10 = 138.
      v = v * 16 + d;
    }
    c[i] = static_cast<uint8_t>(v);
  }
  return From32({c[0], c[1], c[2], c[3]});
}

Color32 Color::ToColor32() const {
  // Rounds half away from zero as lround does, without its library call (the sum is exact in
  // double); NaN gives 0.
  auto q = [](float v) -> uint8_t {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    // 0.5 becomes 127.5, plus 0.5 is 128. The checks above keep the cast within 0 to 255.
    return static_cast<uint8_t>(static_cast<double>(v * 255.0f) + 0.5);
  };
  return {q(r), q(g), q(b), q(a)};
}

Color Color::From32(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

std::string Color::ToHex() const {
  Color32 c = ToColor32();
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace engine
