// Topping: one entry of the topping list — its controller, its data and its button.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/ToppingSO.h"

class ToppingCtrl;

class Topping : public engine::Script {
  QUIMBEL_COMPONENT(Topping, engine::Script)
 public:
  engine::Ref<::ToppingCtrl> toppingCtrl;
  ::ToppingSO* toppingSO = nullptr;
  engine::Ref<engine::Button> toppingBtn;

  void Fields(engine::FieldVisitor& v) override;

  ::ToppingCtrl* ToppingCtrl() const { return toppingCtrl.Get(); }
  ::ToppingSO* ToppingSO() const { return toppingSO; }
  engine::Button* ToppingBtn() const { return toppingBtn.Get(); }
};
