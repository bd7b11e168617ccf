// An RGBA colour with float channels in [0, 1], and its 8-bit form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The 8-bit form, used as the step between float channels and hex text. Alpha defaults to opaque,
// and equality compares all four bytes.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color32&) const = default;
};

// Nothing here clamps the channels, so products and sums may leave [0, 1] until ToColor32 limits
// them. A default colour is opaque white, which is neutral when multiplied.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  // Black with zero alpha, so a Lerp from here to white passes through grey.
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  static Color Lerp(Color a, Color b, float t);
  static std::optional<Color> FromHex(std::string_view text);  // "#RRGGBB" or "#RRGGBBAA"
  std::string ToHex() const;                                   // "#RRGGBBAA"
  Color32 ToColor32() const;
  static Color From32(Color32 c);
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Compares floats exactly: colours that give the same hex can still differ, and a NaN channel
  // makes a colour unequal to itself.
  bool operator==(const Color&) const = default;
};

}  // namespace engine
