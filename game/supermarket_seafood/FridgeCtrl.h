// FridgeCtrl: a fridge whose doors slide open at a tap, letting touches reach the products
// behind; two light streaks sweep across it every few seconds while it is shown.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/supermarket_seafood/ShelfCtrl.h"

class FridgeCtrl : public ShelfCtrl {
  QUIMBEL_COMPONENT(FridgeCtrl, ShelfCtrl)
 public:
  engine::Ref<engine::Image> _lightLeft;
  engine::Ref<engine::Image> _lightRight;
  engine::Ref<engine::Button> _interactBtn;
  engine::Ref<engine::Image> _leftDoor;
  engine::Ref<engine::Image> _rightDoor;
  float _moveDistance = 200.0f;
  float _timeDoor = 0.75f;
  float _delayShinny = 5.0f;
  float _timeMove = 1.2f;
  float _fromX = 500.0f;
  float _toX = -500.0f;
  engine::Ease _moveEase = engine::Ease::OutCubic;

  void Fields(engine::FieldVisitor& v) override;

  void Open();
  void Close();
  bool IsOpen() const { return _interactBtn && !_interactBtn->interactable(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Shine();
  void SetDoorIdle(bool on);

  engine::Vector2 _originLeft;
  engine::Vector2 _originRight;
  engine::Tween shine_;
};
