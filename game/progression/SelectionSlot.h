// SelectionSlot: one button of the decoration room's variant pickers; slot i shows variant i.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace DecorRoomMode {

class SelectionSlot : public engine::Script {
  QUIMBEL_COMPONENT(SelectionSlot, engine::Script)
 public:
  engine::Event<SelectionSlot*> onSelect;
  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::Button> _btn;

  void Fields(engine::FieldVisitor& v) override;

  // The sprite at native size, fitted to the parent when the icon carries a ScaleByParent.
  void SetIcon(engine::Sprite* sprite);
  void OnPressBtn() { onSelect.Invoke(this); }

 protected:
  void Awake() override;
};

}  // namespace DecorRoomMode
