// CollectX2Egg: the double egg; a catch doubles the basket's count.
#pragma once

#include "engine/anim/FloatingText.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/ICollectEgg.h"

// Holds just the floating text reference, registered through Fields; the count to double is read
// from the basket given to OnCollect, so the egg keeps no count itself.
class CollectX2Egg : public engine::Script, public ICollectEgg {
  QUIMBEL_COMPONENT(CollectX2Egg, engine::Script)
 public:
  engine::Ref<engine::FloatingText> _txt;

  void Fields(engine::FieldVisitor& v) override { v.Field("_txt", _txt); }
  void OnCollect(CharacterBasketCtrl& characterBasket) override;
};
