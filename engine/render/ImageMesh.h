// ImageMesh: the triangles of an image in its local rectangle — simple (optionally keeping the
// sprite's aspect), sliced by the sprite's border, or filled along a direction or around a
// centre — with texture coordinates in [0, 1] over the sprite (v up).
#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"

namespace engine {

struct MeshVertex {
  Vector2 position;  // local space
  Vector2 uv;
};

struct ImageShape {
  Image::Type type = Image::Type::Simple;
  Image::FillMethod fillMethod = Image::FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;
  Vector2 spriteSize{0, 0};        // pixels; 0: no sprite
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top, in pixels
};

// Every three vertices form a triangle.
std::vector<MeshVertex> BuildImageMesh(const Rect& rect, const ImageShape& shape);

}  // namespace engine
