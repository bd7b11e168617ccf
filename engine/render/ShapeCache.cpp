// ShapeCache: disc rasterization and eviction.
#include "engine/render/ShapeCache.h"

#include "engine/render/SdlApi.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr uint64_t kKeepFrames = 120;
constexpr int kSamples = 4;  // per pixel and axis: the edge's coverage in 1/16 steps

// Packs radius and colour without overlap: radius 8 in opaque red gives 0x8FF0000FF. Disc lets
// only positive radii through.
uint64_t Key(int radius, DrawRgba c) {
  return static_cast<uint64_t>(radius) << 32 | static_cast<uint64_t>(c.r) << 24 | static_cast<uint64_t>(c.g) << 16 |
         static_cast<uint64_t>(c.b) << 8 | c.a;
}

// ARGB pixels of the disc: the colour with its alpha scaled by how much of the pixel it covers.
std::vector<uint32_t> DiscPixels(int radius, DrawRgba c) {
  const int size = 2 * radius;
  const float r = static_cast<float>(radius);
  std::vector<uint32_t> pixels(static_cast<std::size_t>(size) * size);
  const uint32_t rgb = static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          // Distance from the disc's centre to the middle of the sample cell. With radius 1, pixel
          // (0, 0) has 13 of 16 samples inside, so alpha 255 becomes 207.
          const float dx = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples - r;
          const float dy = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples - r;
          covered += dx * dx + dy * dy <= r * r ? 1 : 0;
        }
      const auto alpha = static_cast<uint32_t>(std::lround(c.a * covered / float(kSamples * kSamples)));
      // The colour stays whole even where alpha is 0, as SDL's blend mode multiplies by alpha
      // itself.
      pixels[static_cast<std::size_t>(y) * size + x] = alpha << 24 | rgb;
    }
  return pixels;
}

}  // namespace

ShapeCache::~ShapeCache() {
  // SDL_DestroyRenderer frees its textures too, so the cache must go before its renderer.
  for (auto& [_, e] : discs_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* ShapeCache::Disc(int radius, DrawRgba color) {
  if (radius <= 0) return nullptr;
  Entry& e = discs_[Key(radius, color)];
  e.lastFrame = frame_;
  // A null texture from a failed attempt falls through and is tried again.
  if (e.texture) return e.texture;
  const int size = 2 * radius;
  e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
  if (!e.texture) return nullptr;
  ++changes_;
  const std::vector<uint32_t> pixels = DiscPixels(radius, color);
  SDL_UpdateTexture(e.texture, nullptr, pixels.data(), size * 4);
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  return e.texture;
}

void ShapeCache::EndFrame() {
  ++frame_;
  std::erase_if(discs_, [&](auto& kv) {
    // A disc last used in frame 10 goes when frame_ reaches 131. Entries whose texture failed go
    // at once and do not count as a change.
    const bool stale = frame_ - kv.second.lastFrame > kKeepFrames || !kv.second.texture;
    if (stale && kv.second.texture) {
      SDL_DestroyTexture(kv.second.texture);
      ++changes_;
    }
    return stale;
  });
}

}  // namespace engine
