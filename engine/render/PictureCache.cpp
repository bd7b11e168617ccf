// PictureCache: rasterising through SDL_image, the size steps and the bounded LRU.
#include "engine/render/PictureCache.h"

#include "engine/render/SdlApi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/SdlImageCodec.h"

namespace engine {

namespace {
// Get tries the exact rounded size, then, once the frame's raster budget is spent, the nearest
// cached size of the same file, and rasterises only after that. The list keeps the order of use
// and the map finds its nodes by key, so both change together with the byte total. EndFrame moves
// on the frame number that shields textures in use, so it must come after the frame's list has
// been played.
constexpr int kMaxRasterSize = 4096;

std::string KeyOf(const std::string& file, int width, int height) {
  return file + '@' + std::to_string(width) + 'x' + std::to_string(height);
}

}  // namespace

PictureCache::~PictureCache() {
  for (Entry& e : lru_) SDL_DestroyTexture(e.texture);
}

int PictureCache::RasterSize(float pixels) {
  // Taking off a thousandth keeps float noise such as 64.0005 at 64 instead of the next step.
  const int n = std::clamp(static_cast<int>(std::ceil(pixels - 1e-3f)), 1, kMaxRasterSize);
  if (n <= 32) return std::min(32, (n + 3) / 4 * 4);
  int power = 32;
  while (power * 2 <= n) power *= 2;
  // For 100 the power is 64 and the step 8, which gives 104.
  const int step = power / 8;
  return std::min(kMaxRasterSize, (n + step - 1) / step * step);
}

SDL_Texture* PictureCache::Get(const std::string& file, float width, float height) {
  // The negated comparisons turn away NaN sizes too.
  if (file.empty() || !(width >= 0.5f) || !(height >= 0.5f) || failed_.count(file)) return nullptr;
  const int w = RasterSize(width), h = RasterSize(height);
  if (auto it = entries_.find(KeyOf(file, w, h)); it != entries_.end()) return Touch(it->second);
  // With no other size cached the picture is rasterised even past the budget, so its first
  // appearance is not put off.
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
  // Splicing moves the node without invalidating iterators, so the one held in entries_ stays
  // usable.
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
  SDL_Surface* surface = RasterisePicture(file, width, height);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    // A failure at one size bars the file at every size.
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
    // Entries are ordered by use, so if the last one belongs to this frame, all the others do too.
    if (last.lastFrame == frame_) break;  // in this frame's draw list
    bytes_ -= static_cast<std::size_t>(last.width) * static_cast<std::size_t>(last.height) * 4;
    SDL_DestroyTexture(last.texture);
    ++changes_;
    // The key lives in the node, so the map entry goes before pop_back destroys it.
    entries_.erase(last.key);
    lru_.pop_back();
  }
}

}  // namespace engine
