// CollectAmountEgg: an ordinary egg; a catch adds its amount to the basket. Each time it is
// enabled it takes one of its skins at random, at the picture's size.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "game/events/ICollectEgg.h"

class CollectAmountEgg : public engine::Script, public ICollectEgg {
  QUIMBEL_COMPONENT(CollectAmountEgg, engine::Script)
 public:
  engine::Ref<engine::Image> _eggImage;
  std::vector<engine::Sprite*> _skins;
  int _amount = 1;

  void Fields(engine::FieldVisitor& v) override;
  void OnCollect(CharacterBasketCtrl& characterBasket) override;

 protected:
  void OnEnable() override;
};
