// ToppingCtrl: a tap on a topping puts it on the plated dish, moves the selection mark onto it
// and shows the done button; toppings are free and may be changed until done.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/Topping.h"

class ToppingCtrl : public engine::Script {
  QUIMBEL_COMPONENT(ToppingCtrl, engine::Script)
 public:
  engine::Ref<::Topping> topping;

  void Fields(engine::FieldVisitor& v) override;

  void OnClickTopping();

 protected:
  void Start() override;
};
