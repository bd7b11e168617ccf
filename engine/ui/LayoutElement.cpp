/*
 * Visits the base fields and then the ignore flag, the sizes and the priority by name, so that
 * these overrides are serialized with the object.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void LayoutElement::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("ignoreLayout", ignoreLayout_);
  v.Field("minWidth", minWidth_);
  v.Field("minHeight", minHeight_);
  v.Field("preferredWidth", preferredWidth_);
  v.Field("preferredHeight", preferredHeight_);
  v.Field("flexibleWidth", flexibleWidth_);
  v.Field("flexibleHeight", flexibleHeight_);
  v.Field("layoutPriority", layoutPriority_);
}

}  // namespace engine
