/*
 * Press and drag share one placement step, which asks for the current touch position anew at each
 * event.
 */
#include "game/supermarket_seafood/DragDropItem.h"

#include "engine/core/GameObject.h"
#include "game/core/ScreenUtils.h"

void DragDropItem::FollowTouch() {
  engine::Vector3 at = ScreenUtils::GetTouchPosition({_offset.x, _offset.y, 0});
  // Drops the depth of the converted touch position, so the item stays at world z 0.
  at.z = 0;
  transform().SetPosition(at);
}

void DragDropItem::OnDrag(engine::PointerEventData&) { FollowTouch(); }

void DragDropItem::OnPointerDown(engine::PointerEventData&) { FollowTouch(); }

void DragDropItem::OnPointerUp(engine::PointerEventData&) { transform().SetLocalPosition({0, 0, 0}); }
