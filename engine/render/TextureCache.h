// TextureCache: SDL textures for engine textures (re-uploaded when their pixels are applied
// again) and for rendered text, per renderer, dropped when unused for a while. Engine textures
// whose pixels are all opaque are known as such, so that drawing them needs no blending.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture2D;

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  SDL_Texture* Get(const std::shared_ptr<Texture2D>& texture);
  // A texture made once from a surface that make() returns (it is freed here); null when it fails.
  template <class Make>
  SDL_Texture* GetNamed(const std::string& key, Make&& make) {
    if (auto it = named_.find(key); it != named_.end()) {
      it->second.lastFrame = frame_;
      return it->second.texture;
    }
    return AddNamed(key, make());
  }
  // Ends a frame: entries unused for many frames are released.
  void EndFrame();
  std::size_t size() const { return images_.size() + named_.size(); }
  // True for a texture of this cache whose every pixel is opaque.
  bool IsOpaque(SDL_Texture* texture) const { return opaque_.contains(texture); }
  // Counts the textures made and uploaded, so that a frame can tell whether they changed.
  uint64_t changes() const { return changes_; }

 private:
  struct ImageEntry {
    std::shared_ptr<Texture2D> source;  // keeps the key's address alive
    SDL_Texture* texture = nullptr;
    int version = -1;
    uint64_t lastFrame = 0;
  };
  struct NamedEntry {
    SDL_Texture* texture = nullptr;
    uint64_t lastFrame = 0;
  };
  SDL_Texture* AddNamed(const std::string& key, SDL_Surface* surface);

  SDL_Renderer* renderer_;
  std::unordered_map<const Texture2D*, ImageEntry> images_;
  std::unordered_map<std::string, NamedEntry> named_;
  std::unordered_set<SDL_Texture*> opaque_;
  uint64_t frame_ = 0;
  uint64_t changes_ = 0;
};

}  // namespace engine
