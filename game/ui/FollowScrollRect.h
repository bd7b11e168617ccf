// FollowScrollRect: keeps an element YOffset above the end of a scroll view's content, moving
// down by the distance still to scroll.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class FollowScrollRect : public engine::Script {
  QUIMBEL_COMPONENT(FollowScrollRect, engine::Script)
 public:
  engine::Ref<engine::ScrollRect> _scrollRect;
  float YOffset = 0.0f;
  engine::Ref<engine::RectTransform> _rectTransform;

  void Fields(engine::FieldVisitor& v) override;
  void OnScroll();

 protected:
  void Awake() override;
};
