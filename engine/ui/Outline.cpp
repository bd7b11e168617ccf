#include "engine/ui/Outline.h"

#include "engine/core/Mathf.h"

namespace engine {

void Outline::SetEffectDistance(Vector2 d) {
  constexpr float kMax = 600.0f;
  distance_ = {Mathf::Clamp(d.x, -kMax, kMax), Mathf::Clamp(d.y, -kMax, kMax)};
}

}  // namespace engine
