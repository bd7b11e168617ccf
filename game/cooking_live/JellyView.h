// JellyView: an empty view of a jelly (its images, no drawing); IngredientData: a catalogue of
// ingredients by level that yields nothing. Neither has a user.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/cooking_live/IngredientSO.h"
#include "game/core/DecorItemSO.h"

class JellyView : public engine::Script {
  QUIMBEL_COMPONENT(JellyView, engine::Script)
 public:
  engine::Ref<engine::Image> _JellyImage, _Topping1, _Topping2, _Plate;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("_JellyImage", _JellyImage);
    v.Field("_Topping1", _Topping1);
    v.Field("_Topping2", _Topping2);
    v.Field("_Plate", _Plate);
  }
  virtual void SetDecorList(const std::vector<DecorItemSO*>&) {}  // changes nothing
};

class IngredientData {
 public:
  static std::vector<IngredientSO*> GetItemsByLevel(int) { return {}; }
};
