// BlindboxStateMachine: the blind-box machine's states ("idle", "act", "gachagacha" the draw,
// "gacha" the box dropping out). The pull button checks the basket, then after a rewarded video
// forces the draw.
#pragma once

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/BaseStateMachine.h"
#include "game/supermarket_seafood/BlindboxSlotShelf.h"

class BlindboxStateMachine : public BaseStateMachine {
  QUIMBEL_COMPONENT(BlindboxStateMachine, BaseStateMachine)
 public:
  static constexpr const char* VideoPlacement = "blind-box-gacha";

  std::string Idle = "idle";
  std::string Act = "act";
  std::string Gacha = "gachagacha";
  std::string Open = "gacha";
  engine::Ref<engine::Button> CatcherBtn;
  engine::Ref<engine::SkeletonGraphic> Model;
  engine::Ref<BlindboxSlotShelf> Blindbox;
  float StartPosY = 0.0f;

  void Fields(engine::FieldVisitor& v) override;

  void ResetBlindboxPos();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnPull();
};
