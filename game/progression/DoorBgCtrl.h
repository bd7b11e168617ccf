// DoorBgCtrl: the background seen through a door: the neighbouring room's "bg" piece in its
// placed variant (its default look before a first visit), or the equipped home background for
// a door to home.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/progression/FurnitureSO.h"

class DoorBgCtrl : public engine::Script {
  QUIMBEL_COMPONENT(DoorBgCtrl, engine::Script)
 public:
  engine::Ref<engine::Image> _bgImage;
  FurnitureSO* _bgSo = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void Show();

 protected:
  void Start() override { Show(); }
};
