// LuckyDessertCtrl: a claw machine. After a rewarded video its arm goes down, picks one of the
// desserts on display at random into its carrier slot, comes back up and publishes "OnPickItem"
// with that slot; the play button waits until 2 s after the arm is back.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/supermarket_seafood/BasketCtrl.h"
#include "game/supermarket_seafood/ShelfCtrl.h"
#include "game/supermarket_seafood/SlotShelfCtrl.h"

class LuckyDessertCtrl : public ShelfCtrl {
  QUIMBEL_COMPONENT(LuckyDessertCtrl, ShelfCtrl)
 public:
  static constexpr const char* VideoPlacement = "LuckyDessert";
  static constexpr const char* ArmChild = "control";
  static constexpr const char* DragSound = "drag";

  engine::Ref<engine::Animator> _control;  // its object's child "control" is the arm
  engine::Ref<engine::Button> _playBtn;
  engine::Ref<SlotShelfCtrl> _item;                // carries the drawn dessert to the basket
  std::vector<engine::Ref<SlotShelfCtrl>> _items;  // the desserts on display
  float _from = 100.0f;
  float _to = 400.0f;
  float _time = 0.6f;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnPlay();
  void Draw();
  BasketCtrl* Basket() const;

  engine::Ref<BasketCtrl> _basketCtrl;
};
