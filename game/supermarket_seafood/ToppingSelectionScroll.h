// ToppingSelectionScroll: the topping list's selection mark, carried by the chosen topping.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class ToppingCtrl;

class ToppingSelectionScroll : public engine::Script {
  QUIMBEL_COMPONENT(ToppingSelectionScroll, engine::Script)
 public:
  engine::Ref<engine::GameObject> markObject;

  void Fields(engine::FieldVisitor& v) override;

  void SelectTopping(ToppingCtrl* toppingCtrl);  // the mark shown on that topping
  void DeSelect();                               // the mark hidden
  void ResetTopping();                           // the plated topping hidden, then DeSelect
};
