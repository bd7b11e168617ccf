// IngredientSlot: one ingredient of the ingredient picker, shown by its icon.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/cooking_live/IngredientSO.h"

// Pairs a picture with the ingredient it stands for; the picker calls Init again on a reused slot,
// and Info is what it reports on a click.
class IngredientSlot : public engine::Script {
  QUIMBEL_COMPONENT(IngredientSlot, engine::Script)
 public:
  engine::Ref<engine::Image> _icon;
  IngredientSO* Info = nullptr;

  void Fields(engine::FieldVisitor& v) override { v.Field("_icon", _icon); }
  void Init(IngredientSO* so) {
    Info = so;
    // A null ingredient clears Info but leaves the previous picture.
    if (_icon && so) {
      _icon->SetSprite(so->Icon);
      _icon->SetNativeSize();
    }
  }
};
