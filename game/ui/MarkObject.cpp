/*
 * On each change of parent, sets the sibling order and then resets the local transform; both steps
 * are virtual, so a subclass can replace one and keep the other.
 */
#include "game/ui/MarkObject.h"

#include "engine/core/Transform.h"

void MarkObject::Fields(engine::FieldVisitor& v) { v.Field("_displayType", _displayType); }

void MarkObject::OnTransformParentChanged() {
  ChangeSibling(_displayType);
  UpdateTransform();
}

void MarkObject::ChangeSibling(DisplayType type) {
  switch (type) {
    // Index 1 is the second place, right after the first child.
    case DisplayType::OnBackground: transform().SetSiblingIndex(1); break;
    case DisplayType::Lowest: transform().SetAsFirstSibling(); break;
    case DisplayType::Highest: transform().SetAsLastSibling(); break;
    case DisplayType::Non: break;
  }
}

void MarkObject::UpdateTransform() {
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalScale({1, 1, 1});
}
