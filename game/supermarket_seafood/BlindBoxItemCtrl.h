// BlindBoxItemCtrl: the closed blind box over a prize on the supermarket stream's table. Taps
// within _delayTap of each other open it: the box plays its opening, the prize appears, and the
// character reacts when it is idle. CloseBox takes the box away.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/MukbangItemSO.h"

class SupermarketItemMukbang;

class BlindBoxItemCtrl : public engine::Script {
  QUIMBEL_COMPONENT(BlindBoxItemCtrl, engine::Script)
 public:
  static constexpr const char* kBoxIdle = "idle";
  static constexpr const char* kBoxOpen = "animation";
  static constexpr const char* kItemOpen = "open-blind-box";
  static constexpr float kRevealAt = 0.6f;  // of the box animation's end time

  engine::Ref<engine::ParticleSystem> _blindEffect;
  engine::Ref<engine::GameObject> _lightEffect;
  engine::Ref<engine::SkeletonGraphic> _blindBox;
  engine::Ref<SupermarketItemMukbang> _itemSlot;
  std::string _animOnOpen;
  std::string _defaultAnim = "idle";
  float _delayTap = 0.5f;
  int _numTapToOpen = 2;

  void Fields(engine::FieldVisitor& v) override;

  bool IsOpen() const { return _isOpen; }
  bool WaitOpen() const { return _waitOpen; }
  // Activates the closed box dressed in the prize's "skin"; true.
  bool Init(SupermarketItemSO* item);
  // One tap: the box opens at the _numTapToOpen-th tap within _delayTap. Ignored while opening.
  void OnTapBox();
  void CloseBox();

 private:
  void Open();
  engine::Animator* ItemSlotAnimator();

  bool _waitOpen = false;
  int _countTap = 0;
  bool _isOpen = false;
  engine::Ref<engine::Animator> _itemSlotAnimator;
};
