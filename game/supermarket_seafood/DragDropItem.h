// DragDropItem: a UI object that follows the finger. Press and drag put it at the first touch
// plus _offset (screen pixels); release puts it back at its local origin.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

class DragDropItem : public engine::Script,
                     public engine::IDragHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
  QUIMBEL_COMPONENT(DragDropItem, engine::Script)
 public:
  engine::Vector2 _offset;

  void Fields(engine::FieldVisitor& v) override { v.Field("_offset", _offset); }
  engine::Vector2 Offset() const { return _offset; }

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void FollowTouch();
};
