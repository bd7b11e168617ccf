// StoveCtrl: the stove's looks — off, ready to be lit, opening, burning.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/Stove.h"

class StoveCtrl : public engine::Script {
  QUIMBEL_COMPONENT(StoveCtrl, engine::Script)
 public:
  engine::Ref<::Stove> stove;

  void Fields(engine::FieldVisitor& v) override;

  void ResetStove();    // idle_0, looping
  void EnableStove();   // idle_1, looping
  void TurnOnStove();   // open, once
  void SetStoveFire();  // fire, looping

 private:
  void Play(const std::string& name, bool loop);
};
