// Texture2D: an RGBA image in memory with pixel access. Row 0 is the bottom row, as on the
// original platform; PNG files are stored top row first and flipped on the way in and out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Texture2D {
 public:
  // Makes a texture's pixels (width × height, rows bottom up) and tells whether they are a
  // placeholder's.
  using PixelMaker = std::function<bool(std::vector<Color32>& pixels)>;

  Texture2D(int width, int height, Color32 fill = {0, 0, 0, 0});
  // A texture whose pixels are made by the maker at their first read or write, so one that is
  // never drawn nor read costs only its size; a maker giving the wrong count leaves it clear.
  static std::shared_ptr<Texture2D> Deferred(int width, int height, PixelMaker make);

  int width() const { return width_; }
  int height() const { return height_; }
  // Coordinates outside the image are clamped to its edge.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, Color color);  // ignored outside the image
  std::vector<Color32> GetPixels32() const { return Pixels(); }
  // The pixels in place (width × height, rows bottom up), without a copy.
  const std::vector<Color32>& Pixels() const;
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;  // a region, rows bottom up
  void SetPixels32(std::vector<Color32> pixels);  // width × height values, rows bottom up
  void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
  // Marks the pixels as final for drawing; the render layer re-uploads when the version changes.
  void Apply() { ++version_; }
  int version() const { return version_; }
  // Filled with a placeholder's colour instead of real pixels (drawn as a placeholder box);
  // writing pixels clears it, so a copy of a placeholder sets it again itself.
  bool placeholder() const {
    Pixels();
    return placeholder_;
  }
  void SetPlaceholder(bool value) {
    Pixels();
    placeholder_ = value;
  }

  std::vector<uint8_t> EncodeToPNG() const;  // through ImageCodec
  // Top row first, as image files store them.
  std::vector<Color32> TopDownPixels() const;
  static std::shared_ptr<Texture2D> FromTopDown(int width, int height, const std::vector<Color32>& pixels);

 private:
  int Index(int x, int y) const { return y * width_ + x; }
  std::vector<Color32>& Writable() {
    Pixels();
    return pixels_;
  }
  int width_;
  int height_;
  mutable std::vector<Color32> pixels_;
  mutable PixelMaker make_;  // set until the pixels are made
  int version_ = 0;
  mutable bool placeholder_ = false;
};

}  // namespace engine
