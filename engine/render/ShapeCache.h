// ShapeCache: the rounded corners of boxes as textures, rasterized once per radius and colour
// (anti-aliased discs whose quarters are the corners), released when unused for a while.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ShapeCache {
 public:
  explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // A disc of that radius in the colour, 2·radius pixels square; null when SDL fails.
  SDL_Texture* Disc(int radius, DrawRgba color);
  // Ends a frame: discs unused for many frames are released.
  void EndFrame();
  // Counts the textures made and released, so that a frame can tell whether they changed.
  uint64_t changes() const { return changes_; }
  std::size_t size() const { return discs_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    uint64_t lastFrame = 0;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, Entry> discs_;
  uint64_t frame_ = 0;
  uint64_t changes_ = 0;
};

}  // namespace engine
