// FoodInPlate: the plated catch or the plated topping, drawn from the first frame of its data.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FishSO.h"
#include "game/core/ToppingSO.h"

class FoodInPlate : public engine::Script {
  QUIMBEL_COMPONENT(FoodInPlate, engine::Script)
 public:
  engine::Ref<engine::RectTransform> foodRect;
  engine::Ref<engine::Image> foodImage;
  int foodIndex = 0;  // not used by the logic
  ::FishSO* fishSO = nullptr;
  ::ToppingSO* toppingSO = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  ::FishSO* FishSO() const { return fishSO; }
  ::ToppingSO* ToppingSO() const { return toppingSO; }
  void SetData();         // shown, its image set, at native size
  void SetImage();        // the catch's first frame, then the topping's (which wins)
  void SetWidthHeight();  // native size
};
