// IngredientItem: an ingredient's container. From the shelf a touch picks it up; then touches
// start and stop its pouring, which tilts it, shows the stream and lowers the pot's level until
// its volume is poured out, when it hides itself.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cooking_live/IngredientSO.h"
#include "game/cooking_live/PotCtrl.h"

class IngredientItem : public engine::Script {
  QUIMBEL_COMPONENT(IngredientItem, engine::Script)
 public:
  enum class IngredientState { Lock = 0, SwitchOptions = 1, OnShelf = 2, Hide = 3, Idle = 4, PourOut = 5 };

  engine::Event<IngredientState> onChangeState;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Transform> _attachment;  // where the item is held
  engine::Ref<PotCtrl> _potCtrl;
  engine::Ref<engine::Animator> _anim;  // the pouring stream
  engine::Ref<engine::RectTransform> _fallPos;
  IngredientType Type = IngredientType::Water;
  IngredientSO* Info = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  virtual bool Init(IngredientSO* so);
  virtual void OnTouch();
  void ChangeState(IngredientState state);
  IngredientState State() const { return _state; }
  float CurVolume() const { return _curVolume; }

 protected:
  void Awake() override;

 private:
  void PourOut();

  IngredientState _state = IngredientState::Lock;
  engine::Ref<engine::Transform> _holder;  // its parent at creation
  engine::Tween _pour;
  float _curVolume = 0;
};
QUIMBEL_ENUM_NAMES(IngredientItem::IngredientState, {IngredientItem::IngredientState::Lock, "Lock"},
                   {IngredientItem::IngredientState::SwitchOptions, "SwitchOptions"},
                   {IngredientItem::IngredientState::OnShelf, "OnShelf"},
                   {IngredientItem::IngredientState::Hide, "Hide"}, {IngredientItem::IngredientState::Idle, "Idle"},
                   {IngredientItem::IngredientState::PourOut, "PourOut"})
