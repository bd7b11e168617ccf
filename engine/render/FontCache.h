// FontCache: the DejaVu faces (regular and bold) opened per pixel size and outline width.
// QUIMBEL_FONT_DIR overrides the folder of the font files.
#pragma once

#include <filesystem>
#include <map>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The face at a pixel size (clamped to [4, 512]); null (logged once) when the font is missing.
  TTF_Font* Get(int pixelSize, bool bold, int outline = 0);
  static std::filesystem::path FontDir();

 private:
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
  bool warned_ = false;
};

}  // namespace engine
