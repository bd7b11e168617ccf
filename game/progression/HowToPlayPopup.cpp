#include "game/progression/HowToPlayPopup.h"

void HowToPlayPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("buttonStart", buttonStart);
}

void HowToPlayPopup::Awake() {
  Popup::Awake();
  engine::Ref<HowToPlayPopup> self(this);
  if (buttonStart)
    buttonStart->onClick.Add(this, [self] {
      if (self) self->HidePopup(nullptr);
    });
}
