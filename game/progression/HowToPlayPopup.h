// HowToPlayPopup: the part-time job's instructions, shown on entering; its start button hides it
// (the panel starts the shift from the same button).
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/Popup.h"

class HowToPlayPopup : public Popup {
  QUIMBEL_COMPONENT(HowToPlayPopup, Popup)
 public:
  engine::Ref<engine::Button> buttonStart;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};
