// SelectionSlotCtrl: a slot that shows an item icon, optionally at its native size and fitted to
// the slot's parent.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"

class SelectionSlotCtrl : public engine::Script {
  QUIMBEL_COMPONENT(SelectionSlotCtrl, engine::Script)
 public:
  engine::Ref<engine::Image> m_SlotImage;
  bool m_ScaleByParent = true;
  bool m_ResetNativeSize = true;

  void Fields(engine::FieldVisitor& v) override;
  // Shows the sprite; then native size and the ScaleByParent fit (offset 1) when enabled.
  virtual void SetSlotImage(engine::Sprite* sprite);
};
