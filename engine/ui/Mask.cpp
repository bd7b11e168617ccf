/*
 * Hands the mask's flag to a field visitor after the Behaviour fields.
 */
#include "engine/ui/Mask.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void Mask::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("showMaskGraphic", showMaskGraphic_);
}

}  // namespace engine
