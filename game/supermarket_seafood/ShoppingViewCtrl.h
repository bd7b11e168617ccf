// ShoppingViewCtrl: a basket summary view; when enabled it shows an empty basket and Done off.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/supermarket_seafood/BasketCtrl.h"

class ShoppingViewCtrl : public engine::Script {
  QUIMBEL_COMPONENT(ShoppingViewCtrl, engine::Script)
 public:
  engine::Ref<engine::Text> _totalTxt;
  engine::Ref<engine::Text> _goodsNumTxt;
  engine::Ref<BasketCtrl> _basketCtrl;
  engine::Ref<engine::Button> _doneBtn;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;

  int _curTotalPrice = 0;
};
