// CollectBoomEgg: the bomb egg; a catch takes eggs out of the basket (never below 0), flashes the
// warning overlay and tints the character while the round runs slowed for a moment.
#pragma once

#include "engine/anim/FloatingText.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/ICollectEgg.h"

class CollectBoomEgg : public engine::Script, public ICollectEgg {
  QUIMBEL_COMPONENT(CollectBoomEgg, engine::Script)
 public:
  static constexpr float IMPACT_TIME_SCALE = 0.35f;

  int _dropAmount = 10;
  engine::Color _collectColor = engine::Color(1.0f, 0.35f, 0.35f, 1.0f);
  engine::Color _originColor = engine::Color::white();
  float _impactTime = 0.2f;
  engine::Ref<engine::FloatingText> _txt;

  void Fields(engine::FieldVisitor& v) override;
  void OnCollect(CharacterBasketCtrl& characterBasket) override;
};
