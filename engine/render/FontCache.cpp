// FontCache: TTF faces by size, weight and outline.
#include "engine/render/FontCache.h"

#include "engine/render/SdlApi.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

// Opens faces on demand and keeps them until the cache is destroyed, which closes them, so callers
// must not close what Get returns or use it after the cache is gone.
FontCache::FontCache() = default;

FontCache::~FontCache() {
  for (auto& [_, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

std::filesystem::path FontCache::FontDir() {
  if (const char* dir = std::getenv("QUIMBEL_FONT_DIR"); dir && *dir) return dir;
  return "/usr/share/fonts/truetype/dejavu";
}

TTF_Font* FontCache::Get(int pixelSize, bool bold, int outline) {
  pixelSize = std::clamp(pixelSize, 4, 512);
  auto key = std::make_tuple(pixelSize, bold, outline);
  // A failed open is stored as null and found here too, so a missing file is not tried again for
  // the same key.
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  auto file = FontDir() / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
  if (!font && !warned_) {
    warned_ = true;
    Log::Warning("Cannot open font '{}': {}; texts are not drawn", file.string(), TTF_GetError());
  }
  // The outline is a setting of the face itself, hence its place in the key.
  if (font && outline > 0) TTF_SetFontOutline(font, outline);
  fonts_[key] = font;
  return font;
}

}  // namespace engine
