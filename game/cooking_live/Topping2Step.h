// Topping2Step: the last jelly step: the player picks sprinkles (the first item preselected;
// "blink0" is none) and shakes them over the jelly by dragging the jar left and right until the
// timer bar has filled with dragging time.
#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/cooking_live/BaseMakeJellyStep.h"

class Topping2Step : public BaseMakeJellyStep,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  QUIMBEL_COMPONENT(Topping2Step, BaseMakeJellyStep)
 public:
  static constexpr const char* kNoSprinkles = "blink0";
  static constexpr const char* kBlinkFolder = "Prefabs/Blinks/";

  float _timeSprinkle = 2.0f;
  float _delayToNext = 0.5f;
  engine::Ref<engine::RectTransform> _blinkAttachment;
  const engine::AudioClip* _blinkSound = nullptr;
  float _rangeMove = 170;
  engine::Vector3 _toJellyPos;

  void Fields(engine::FieldVisitor& v) override;
  void EnterStep(std::function<void()> onDone) override;
  void ExitStep() override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  bool Sprinkling() const { return _sprinkle; }
  DecorItemSO* Selected() const { return _itemSelected; }
  engine::ParticleSystem* Blink() const { return _blink.Get(); }

 protected:
  void OnDisable() override;

 private:
  void OnSelectItem(DecorItemSO* item) { ChangeSelect(item); }
  void ChangeSelect(DecorItemSO* item);
  void OnClickDone();
  void StartSprinkle();
  void OnMoveDone();
  // The first item may be preselected only when the player can use it as it is.
  static bool UsableAsIs(const DecorItemSO& item);

  DecorItemSO* _itemSelected = nullptr;
  engine::Ref<engine::ParticleSystem> _blink;
  bool _sprinkle = false;
  float _offsetX = 0;
  engine::Event<>::Token doneToken_ = 0;
};
