// PictureCache: SVG pictures of the picture set rasterised at the size they are drawn, one
// texture per picture and size, made at first use (never ahead). A drawn size rounds up to a
// step of an eighth of its power of two, so a scaling animation rasterises a few sizes, not one
// a frame; past a per-frame budget of new rasters another cached size of the picture stands in.
// The cache is bounded by entries and by bytes, the least recently used going first; a texture
// drawn in the current frame stays until the frame ends, since the frame's draw list names it
// (so within a frame the bounds may be passed, and are kept again at its end). A picture
// that cannot be read is logged once, naming its file, and gives no texture: the caller draws
// its box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class PictureCache {
 public:
  struct Limits {
    std::size_t maxEntries = 160;
    std::size_t maxBytes = std::size_t{48} << 20;
    int rastersPerFrame = 12;
  };

  explicit PictureCache(SDL_Renderer* renderer) : PictureCache(renderer, Limits{}) {}
  PictureCache(SDL_Renderer* renderer, Limits limits) : renderer_(renderer), limits_(limits) {}
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture in a file drawn over width x height target pixels, centred at its own aspect
  // on a transparent texture of the rounded-up size; null when it cannot be read.
  SDL_Texture* Get(const std::string& file, float width, float height);
  // Ends a frame: textures beyond the bounds are released and the raster budget starts again.
  void EndFrame();

  // The step a drawn size in pixels rounds up to (at least 1).
  static int RasterSize(float pixels);

  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }
  uint64_t rasterCount() const { return rasterCount_; }  // rasters made so far
  // Grows whenever a texture is made or released, so a recorded frame naming textures is stale.
  uint64_t changes() const { return changes_; }

 private:
  struct Entry {
    std::string key;
    std::string file;
    int width = 0, height = 0;
    SDL_Texture* texture = nullptr;
    uint64_t lastFrame = 0;
  };
  using Lru = std::list<Entry>;  // most recently used first

  SDL_Texture* Touch(Lru::iterator it);
  SDL_Texture* StandIn(const std::string& file, int width, int height);
  SDL_Texture* Rasterise(const std::string& file, int width, int height);
  void Trim();

  SDL_Renderer* renderer_;
  Limits limits_;
  Lru lru_;
  std::unordered_map<std::string, Lru::iterator> entries_;
  std::unordered_set<std::string> failed_;  // files already reported
  std::size_t bytes_ = 0;
  int rastersThisFrame_ = 0;
  uint64_t frame_ = 0;
  uint64_t rasterCount_ = 0;
  uint64_t changes_ = 0;
};

}  // namespace engine
