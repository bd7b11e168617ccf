// Silhouette: the outline of each shape kind a sprite descriptor may name for drawn art ("mold",
// "cup", "shelf" …), as a few filled parts in a unit box (x right, y down, 0..1), each a polygon
// that is star-shaped around its fan point, in a tone of the sprite's colour.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

struct SilhouettePart {
  std::vector<Vector2> outline;  // unit box
  Vector2 fan;                   // every outline point is seen from here
  float tone = 0;                // < 0: darker by that share; > 0: that share towards white
};

// The parts of a shape kind, back to front; empty for a name that is not a kind ("box" and
// "pill" are drawn as rounded boxes and have no parts either).
const std::vector<SilhouettePart>& SilhouetteOf(std::string_view kind);
// Whether a name is a shape kind (the silhouettes above, "box" and "pill").
bool IsShapeKind(std::string_view kind);

}  // namespace engine
