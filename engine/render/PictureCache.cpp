// PictureCache: rasterising through SDL_image, the size steps and the bounded LRU.
#include "engine/render/PictureCache.h"

#include "engine/render/SdlApi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMaxRasterSize = 4096;

std::string KeyOf(const std::string& file, int width, int height) {
  return file + '@' + std::to_string(width) + 'x' + std::to_string(height);
}

// SDL_image leaks the parsed image of a picture it cannot use (16 bytes, once per failed file:
// failures are never retried); the sanitizer build suppresses leaks under LoadSizedPicture. The
// frame-pointer unwinder skips the innermost frame above SDL, hence two frames that are never
// inlined or tail-called.
[[gnu::noinline]] SDL_Surface* LoadSizedPictureCall(SDL_RWops* rw, int width, int height) {
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  asm volatile("" : : "r"(surface) : "memory");
  return surface;
}
[[gnu::noinline]] SDL_Surface* LoadSizedPicture(SDL_RWops* rw, int width, int height) {
  SDL_Surface* surface = LoadSizedPictureCall(rw, width, height);
  asm volatile("" : : "r"(surface) : "memory");
  return surface;
}

// The loaded picture centred on a transparent width x height surface (RGBA rows).
SDL_Surface* Centred(SDL_Surface* loaded, int width, int height) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (out) {
    SDL_LockSurface(out);
    SDL_LockSurface(rgba);
    auto* dst = static_cast<uint8_t*>(out->pixels);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < height; ++y) std::memset(dst + y * out->pitch, 0, static_cast<std::size_t>(width) * 4);
    const int w = std::min(width, rgba->w), h = std::min(height, rgba->h);
    const int x0 = (width - w) / 2, y0 = (height - h) / 2;
    for (int y = 0; y < h; ++y)
      std::memcpy(dst + (y0 + y) * out->pitch + x0 * 4, src + y * rgba->pitch, static_cast<std::size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_UnlockSurface(out);
  }
  SDL_FreeSurface(rgba);
  return out;
}
}  // namespace

PictureCache::~PictureCache() {
  for (Entry& e : lru_) SDL_DestroyTexture(e.texture);
}

int PictureCache::RasterSize(float pixels) {
  const int n = std::clamp(static_cast<int>(std::ceil(pixels - 1e-3f)), 1, kMaxRasterSize);
  if (n <= 32) return std::min(32, (n + 3) / 4 * 4);
  int power = 32;
  while (power * 2 <= n) power *= 2;
  const int step = power / 8;
  return std::min(kMaxRasterSize, (n + step - 1) / step * step);
}

SDL_Texture* PictureCache::Get(const std::string& file, float width, float height) {
  if (file.empty() || !(width >= 0.5f) || !(height >= 0.5f) || failed_.count(file)) return nullptr;
  const int w = RasterSize(width), h = RasterSize(height);
  if (auto it = entries_.find(KeyOf(file, w, h)); it != entries_.end()) return Touch(it->second);
  if (rastersThisFrame_ >= limits_.rastersPerFrame)
    if (SDL_Texture* other = StandIn(file, w, h)) return other;
  return Rasterise(file, w, h);
}

void PictureCache::EndFrame() {
  ++frame_;
  rastersThisFrame_ = 0;
  Trim();
}

SDL_Texture* PictureCache::Touch(Lru::iterator it) {
  it->lastFrame = frame_;
  lru_.splice(lru_.begin(), lru_, it);
  return it->texture;
}

SDL_Texture* PictureCache::StandIn(const std::string& file, int width, int height) {
  Lru::iterator best = lru_.end();
  int bestDistance = 0;
  for (auto it = lru_.begin(); it != lru_.end(); ++it) {
    if (it->file != file) continue;
    const int d = std::abs(it->width - width) + std::abs(it->height - height);
    if (best == lru_.end() || d < bestDistance) best = it, bestDistance = d;
  }
  return best == lru_.end() ? nullptr : Touch(best);
}

SDL_Texture* PictureCache::Rasterise(const std::string& file, int width, int height) {
  ++rastersThisFrame_;
  SDL_Surface* loaded = nullptr;
  if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
    loaded = LoadSizedPicture(rw, width, height);
    SDL_RWclose(rw);
  }
  SDL_Surface* surface = loaded ? Centred(loaded, width, height) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    failed_.insert(file);
    Log::Error("Cannot draw the picture '{}': {}", file, SDL_GetError());
    return nullptr;
  }
  ++rasterCount_;
  ++changes_;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  lru_.push_front({KeyOf(file, width, height), file, width, height, texture, frame_});
  entries_[lru_.front().key] = lru_.begin();
  bytes_ += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  Trim();
  return texture;
}

void PictureCache::Trim() {
  while (!lru_.empty() && (lru_.size() > limits_.maxEntries || bytes_ > limits_.maxBytes)) {
    Entry& last = lru_.back();
    if (last.lastFrame == frame_) break;  // in this frame's draw list
    bytes_ -= static_cast<std::size_t>(last.width) * static_cast<std::size_t>(last.height) * 4;
    SDL_DestroyTexture(last.texture);
    ++changes_;
    entries_.erase(last.key);
    lru_.pop_back();
  }
}

}  // namespace engine
