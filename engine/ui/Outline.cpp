/*
 * Limits the outline's offset and hands its settings to a field visitor.
 */
#include "engine/ui/Outline.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace engine {

void Outline::SetEffectDistance(Vector2 d) {
  constexpr float kMax = 600.0f;
  distance_ = {Clamp(d.x, -kMax, kMax), Clamp(d.y, -kMax, kMax)};
}

void Outline::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("effectColor", color_);
  // Goes through the setter so that a visited distance is clamped too: {700, -1} becomes {600,
  // -1}.
  v.Property("effectDistance", distance_, [&](Vector2 d) { SetEffectDistance(d); });
  v.Field("useGraphicAlpha", useGraphicAlpha_);
}

}  // namespace engine
