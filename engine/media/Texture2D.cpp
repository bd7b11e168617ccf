// Texture2D: pixel access and PNG encoding.
#include "engine/media/Texture2D.h"

#include <algorithm>
#include <stdexcept>

#include "engine/media/ImageCodec.h"

namespace engine {

// Stores pixels in rows from the bottom up and converts to and from the top-down order used by
// image files. The pixels are either given at once or made by a function on first access, and
// readers go through Pixels so that this has happened. A flag marks placeholder content and is
// cleared by writes. Negative sizes count as 0.
Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

// Built at 0 x 0 so that no pixels are allocated yet; the real size is then set and can be read
// before the maker runs.
std::shared_ptr<Texture2D> Texture2D::Deferred(int width, int height, PixelMaker make) {
  auto t = std::make_shared<Texture2D>(0, 0);
  t->width_ = std::max(width, 0), t->height_ = std::max(height, 0);
  t->make_ = std::move(make);
  return t;
}

const std::vector<Color32>& Texture2D::Pixels() const {
  if (make_) {
    // Moved out and cleared before the call, so the maker runs once, even if it throws or reads
    // this texture itself.
    const PixelMaker make = std::move(make_);
    make_ = nullptr;
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    std::vector<Color32> made;
    placeholder_ = make(made);
    // A maker that delivers the wrong count gets a transparent texture of the declared size, which
    // keeps indexing in range.
    if (made.size() == count) pixels_ = std::move(made);
    else pixels_.assign(count, Color32{0, 0, 0, 0}), placeholder_ = false;
  }
  return pixels_;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  const std::vector<Color32>& pixels = Pixels();
  // An empty texture must leave here, since clamping to width_ - 1 would have an upper bound below
  // 0.
  if (pixels.empty()) return {0, 0, 0, 0};
  return pixels[Index(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1))];
}

Color Texture2D::GetPixel(int x, int y) const { return Color::From32(GetPixel32(x, y)); }

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Writable()[Index(x, y)] = color.ToColor32();
  placeholder_ = false;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  std::vector<Color> out;
  out.reserve(static_cast<std::size_t>(std::max(blockWidth, 0) * std::max(blockHeight, 0)));
  // Coordinates outside the texture repeat its edge pixels, because GetPixel clamps them.
  for (int j = 0; j < blockHeight; ++j)
    for (int i = 0; i < blockWidth; ++i) out.push_back(GetPixel(x + i, y + j));
  return out;
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
  if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
    throw std::invalid_argument("Texture2D::SetPixels32: wrong pixel count");
  // Drops a pending maker, which would otherwise overwrite the new pixels at the next read.
  make_ = nullptr;
  pixels_ = std::move(pixels);
  placeholder_ = false;
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
  if (colors.size() != static_cast<std::size_t>(std::max(blockWidth, 0) * std::max(blockHeight, 0)))
    throw std::invalid_argument("Texture2D::SetPixels: wrong pixel count");
  // Runs a pending maker first, because it sets placeholder_ and would undo the reset below.
  Pixels();
  placeholder_ = false;
  // Colours run row by row from the block's bottom; parts outside the texture are skipped by
  // SetPixel.
  for (int j = 0; j < blockHeight; ++j)
    for (int i = 0; i < blockWidth; ++i) SetPixel(x + i, y + j, colors[j * blockWidth + i]);
}

std::vector<Color32> Texture2D::TopDownPixels() const {
  const std::vector<Color32>& pixels = Pixels();
  std::vector<Color32> out;
  out.reserve(pixels.size());
  // The last stored row is the top of the image, so it goes out first.
  for (int y = height_ - 1; y >= 0; --y)
    out.insert(out.end(), pixels.begin() + Index(0, y), pixels.begin() + Index(0, y) + width_);
  return out;
}

std::shared_ptr<Texture2D> Texture2D::FromTopDown(int width, int height, const std::vector<Color32>& pixels) {
  auto t = std::make_shared<Texture2D>(width, height);
  if (pixels.size() != t->pixels_.size()) throw std::invalid_argument("Texture2D::FromTopDown: wrong pixel count");
  // Row y comes from source row height - 1 - y: with height 3, row 0 is filled from source row 2.
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels.begin() + (height - 1 - y) * width, width, t->pixels_.begin() + t->Index(0, y));
  return t;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return ImageCodec::EncodePng(width_, height_, TopDownPixels()); }

}  // namespace engine
