// CharacterBasketCtrl: the basket-carrying character of the egg-catch panel. While the player has
// control, a horizontal drag moves it across the screen (clamped so that it stays whole on
// screen) and turns it to face the movement; it counts the eggs in its basket, and its count text
// follows the basket bone.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class CharacterBasketCtrl : public engine::Script,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
  QUIMBEL_COMPONENT(CharacterBasketCtrl, engine::Script)
 public:
  static constexpr float ARROW_BACK_DELAY = 1.0f;

  engine::Event<> onEggChanged;
  engine::Ref<engine::SkeletonGraphic> _model;
  engine::Ref<engine::Text> _eggCountTxt;
  engine::Ref<engine::GameObject> _arrow;  // the drag hint
  std::string _basketBone;                 // the bone the count text follows
  engine::Ref<engine::Transform> _collectPoint;
  float _moveTime = 0.5f;
  float _distanceToFlip = 20.0f;

  void Fields(engine::FieldVisitor& v) override;

  engine::SkeletonGraphic* Model() const { return _model.Get(); }
  engine::Text* EggCountTxt() const { return _eggCountTxt.Get(); }
  int CurrentEggCount() const { return _currentEggCount; }
  engine::Transform* CollectPoint() const { return _collectPoint ? _collectPoint.Get() : &transform(); }
  bool CanControl() const { return _canControl; }
  void SetCanControl(bool on);  // shows or hides the arrow and the count text with it

  void AddEgg(int amount);
  void DropEgg(int amount);  // never below 0
  void ResetCount();         // back to 0, shown
  void MoveToOrigin();       // turns towards anchored x 0 and walks there
  void PlayAnim(const std::string& animName, bool loop, std::function<void()> onComplete = nullptr);

  float MinPosX() const { return _minPosX; }
  float MaxPosX() const { return _maxPosX; }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ShowCount();
  void Face(bool right);

  bool _canControl = false;
  int _currentEggCount = 0;
  float _minPosX = 0.0f;
  float _maxPosX = 0.0f;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Tween move_;
};
