// BowlCtrl: the bowl's motions — to the pot tilting, the spices thrown one after another, and
// back out of the kitchen.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/Bowl.h"

class BowlCtrl : public engine::Script {
  QUIMBEL_COMPONENT(BowlCtrl, engine::Script)
 public:
  static constexpr float kTilt = -140;
  static constexpr float kSpiceGap = 0.02f;
  static constexpr float kOutX = -210;

  engine::Ref<::Bowl> bowl;

  void Fields(engine::FieldVisitor& v) override;

  void ResetBowlAndSpices();
  void Move();
  void PourSpices();  // starts the throw routine
  void MoveBack();
  void StartPour() { Move(); }

 private:
  static engine::Routine ThrowSpices(engine::Ref<BowlCtrl> self);
};
