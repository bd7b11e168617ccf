// Sprite: an image asset described by JSON (pixel size, pivot, border, colour) with an optional
// PNG beside it, or a region of a texture made at run time. Its pixels are readable: its picture
// rasterised at its size, or the PNG's, when a decoder is installed, else the descriptor's colour
// over its whole size.
//   {"size": [200, 120], "pivot": [0.5, 0], "border": [8, 8, 8, 8], "color": "#FF88AA"}
// A descriptor may name a picture of the picture set, which the renderer rasterises at the size
// it is drawn; the colour stays the box drawn when the picture cannot be read. A descriptor
// without one may name a shape, drawn in its colour with its label (the name by default, none
// for an empty label):
//   {"size": [160, 160], "picture": "hamburger"}
//   {"size": [220, 180], "color": "#F48FB1", "shape": "mold", "label": "Star mold"}
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class Texture2D;

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

class Sprite : public Asset {
 public:
  Vector2 size{100, 100};     // pixels
  Vector2 pivot{0.5f, 0.5f};  // normalised
  SpriteBorder border{};
  Color color = Color::white();      // placeholder colour when there is no PNG
  std::string pngPath;               // absolute path of the PNG beside the descriptor, if any
  std::string picture;               // a picture set name, if any
  std::string picturePath;           // its file (PictureSet::Path)
  std::string shape;                 // a ShapeKind name for drawn art; empty: a box
  std::optional<std::string> label;  // the name drawn on a shape; none: from the asset's name; "": no label
  float pixelsPerUnit = 100;

  const Vector2& rectSize() const { return size; }
  Vector2 pivotPixels() const { return {pivot.x * size.x, pivot.y * size.y}; }
  // The sprite's region of its texture (the whole texture for a descriptor).
  Rect textureRect() const;
  // The readable texture, made at first use from the PNG or the colour.
  std::shared_ptr<Texture2D> texture() const;

  // A sprite over a region of a texture with a normalised pivot.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100);

 private:
  mutable std::shared_ptr<Texture2D> texture_;
  Rect rect_{};
  bool hasRect_ = false;
};

void from_json(const nlohmann::json& j, Sprite& sprite);

}  // namespace engine
