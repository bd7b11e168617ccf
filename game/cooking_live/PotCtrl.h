// PotCtrl: a pot with one fill level per ingredient; the level of the ingredient being poured
// follows its remaining volume, and a new ingredient first shows its level full.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "game/cooking_live/IngredientType.h"

struct IngredPot {
  float StartPos = 0;  // the level's full height
  engine::Ref<engine::Image> Icon;
  void Fields(engine::FieldVisitor& v) {
    v.Field("StartPos", StartPos);
    v.Field("Icon", Icon);
  }
};

class PotCtrl : public engine::Script {
  QUIMBEL_COMPONENT(PotCtrl, engine::Script)
 public:
  engine::OrderedMap<IngredientType, IngredPot> _ingredients;

  void Fields(engine::FieldVisitor& v) override;

  void SetIngredSprite(IngredientType type, engine::Sprite* sprite);
  void SetIngredientVolume(IngredientType type, float volume);
  IngredientType Current() const { return _current; }

 protected:
  void OnEnable() override;

 private:
  IngredPot* Pot(IngredientType type);
  IngredientType _current = IngredientType::Water;
};
