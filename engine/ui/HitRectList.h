// HitRectList: the raycast targets that a pointer can hit, packed for the hit test: each active,
// enabled target with its rectangle and, when unrotated, its world position and scale, so that a
// pointer event reads one array instead of a graphic, an object and a transform per target. The
// list is rebuilt when the scene's revision has moved since it was made.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {

class Graphic;
class RectTransform;

class HitRectList {
 public:
  struct Entry {
    Graphic* graphic;
    const RectTransform* rect;
    Rect local;        // the rectangle in its own space
    float px, py, pz;  // world position (flat entries)
    float sx, sy;      // world scale (flat entries)
    bool flat;         // unrotated: an overlay hit needs no ray-plane intersection
  };

  // The targets in the order of Graphic::Enabled(), current for the scene as it is now.
  const std::vector<Entry>& Current();

 private:
  uint64_t revision_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace engine
