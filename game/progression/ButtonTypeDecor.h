// ButtonTypeDecor: one category tab of the decor shop; a click selects it and lists its items.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/TypeItemDecor.h"
#include "game/progression/ListItemDecorController.h"

class ButtonTypeDecor : public engine::Script {
  QUIMBEL_COMPONENT(ButtonTypeDecor, engine::Script)
 public:
  TypeItemDecor type = TypeItemDecor::skin;
  engine::Ref<ListItemDecorController> controller;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> active;  // shown while selected

  void Fields(engine::FieldVisitor& v) override;
  void OnClick();
  bool Selected() const { return active && active->gameObject().activeSelf(); }

 protected:
  void Awake() override;
};
