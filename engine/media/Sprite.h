// Sprite: an image asset described by JSON (pixel size, pivot, border, colour) with an optional
// PNG beside it.
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

class Sprite : public Asset {
 public:
  Vector2 size{100, 100};      // pixels
  Vector2 pivot{0.5f, 0.5f};   // normalised
  SpriteBorder border{};
  Color color = Color::white();  // placeholder colour when there is no PNG
  std::string pngPath;           // absolute path of the PNG beside the descriptor, if any

  const Vector2& rectSize() const { return size; }
};

}  // namespace engine
