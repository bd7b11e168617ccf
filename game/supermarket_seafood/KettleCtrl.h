// KettleCtrl: the kettle's motions — to the pot and pouring, and back out of the kitchen.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/Kettle.h"

class KettleCtrl : public engine::Script {
  QUIMBEL_COMPONENT(KettleCtrl, engine::Script)
 public:
  static constexpr float kStreamY = -290;
  static constexpr float kOutX = 210;

  engine::Ref<::Kettle> kettle;

  void Fields(engine::FieldVisitor& v) override;

  void ResetKettle();
  void Move();
  void PourWater();
  void MoveBack();
  void StartPour() { Move(); }
};
