// TextureCache: uploads and eviction.
#include "engine/render/TextureCache.h"

#include "engine/render/SdlApi.h"

#include "engine/media/Texture2D.h"

namespace engine {

namespace {
constexpr uint64_t kKeepFrames = 120;
}

TextureCache::~TextureCache() {
  for (auto& [_, e] : images_) SDL_DestroyTexture(e.texture);
  for (auto& [_, e] : named_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
  ImageEntry& e = images_[texture.get()];
  e.lastFrame = frame_;
  if (e.texture && e.version == texture->version()) return e.texture;
  if (!e.texture) {
    e.source = texture;
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                  texture->height());
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  }
  std::vector<Color32> rows = texture->TopDownPixels();
  SDL_UpdateTexture(e.texture, nullptr, rows.data(), texture->width() * 4);
  e.version = texture->version();
  return e.texture;
}

SDL_Texture* TextureCache::AddNamed(const std::string& key, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  named_[key] = {t, frame_};
  return t;
}

void TextureCache::EndFrame() {
  ++frame_;
  std::erase_if(images_, [&](auto& kv) {
    bool stale = frame_ - kv.second.lastFrame > kKeepFrames || kv.second.source.use_count() == 1;
    if (stale) SDL_DestroyTexture(kv.second.texture);
    return stale;
  });
  std::erase_if(named_, [&](auto& kv) {
    bool stale = frame_ - kv.second.lastFrame > kKeepFrames;
    if (stale) SDL_DestroyTexture(kv.second.texture);
    return stale;
  });
}

}  // namespace engine
