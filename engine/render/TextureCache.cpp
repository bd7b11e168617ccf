// TextureCache: uploads and eviction.
#include "engine/render/TextureCache.h"

#include "engine/render/SdlApi.h"

#include <algorithm>

#include "engine/media/Texture2D.h"

namespace engine {

namespace {
// Keeps SDL textures alive across frames and drops those no longer needed. Get and GetNamed stamp
// an entry with the current frame, and EndFrame, to be called once per frame, advances the count
// and evicts old entries. Image entries are uploaded again when their version changes, which also
// refreshes the opaque set.
constexpr uint64_t kKeepFrames = 120;

// Rows top down as ARGB words, the software renderer's own format (blits need no conversion).
std::vector<uint32_t> Argb(const std::vector<Color32>& rgba, bool& opaque) {
  std::vector<uint32_t> out(rgba.size());
  uint8_t minAlpha = 255;
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    const Color32 c = rgba[i];
    minAlpha = std::min(minAlpha, c.a);
    // Alpha 255 with red 16, green 32 and blue 48 packs to 0xFF102030.
    out[i] =
        static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
  }
  opaque = minAlpha == 255;
  return out;
}
}  // namespace

// SDL textures belong to their renderer, so the cache has to be destroyed before it.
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
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                  texture->height());
    // A failed creation leaves the entry without a texture, so the next Get tries again.
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  }
  bool opaque = false;
  const std::vector<uint32_t> rows = Argb(texture->TopDownPixels(), opaque);
  SDL_UpdateTexture(e.texture, nullptr, rows.data(), texture->width() * 4);
  // Opacity is decided anew at each upload, since new pixels may add or remove transparency.
  if (opaque) opaque_.insert(e.texture);
  else opaque_.erase(e.texture);
  e.version = texture->version();
  ++changes_;
  return e.texture;
}

SDL_Texture* TextureCache::AddNamed(const std::string& key, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  // The surface is freed before the result is checked, so it is released on failure too. Failures
  // are not stored, and GetNamed will make the surface again next time.
  SDL_FreeSurface(surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Relies on the key being absent, as GetNamed has checked; overwriting an entry would not
  // destroy its old texture.
  named_[key] = {t, frame_};
  ++changes_;
  return t;
}

void TextureCache::EndFrame() {
  ++frame_;
  std::erase_if(images_, [&](auto& kv) {
    // An entry last used in frame 10 goes when the count reaches 131. An image whose only
    // remaining owner is this cache goes at once.
    bool stale = frame_ - kv.second.lastFrame > kKeepFrames || kv.second.source.use_count() == 1;
    if (stale) {
      // The address must leave the set before the texture is destroyed, because a later texture
      // could reuse it and wrongly pass as opaque.
      opaque_.erase(kv.second.texture);
      if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
    }
    return stale;
  });
  std::erase_if(named_, [&](auto& kv) {
    bool stale = frame_ - kv.second.lastFrame > kKeepFrames;
    if (stale) SDL_DestroyTexture(kv.second.texture);
    return stale;
  });
}

}  // namespace engine
