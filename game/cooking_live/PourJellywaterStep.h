// PourJellywaterStep: the second jelly step: the player chooses the jelly water, previewed over
// the closed mold; done pours it into the mold, and the step ends when the pour has played.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "game/cooking_live/BaseMakeJellyStep.h"

class PourJellywaterStep : public BaseMakeJellyStep {
  QUIMBEL_COMPONENT(PourJellywaterStep, BaseMakeJellyStep)
 public:
  float _delayPlaySound = 0.1f;
  const engine::AudioClip* _pourSound = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void EnterStep(std::function<void()> onDone) override;
  void ExitStep() override;
  DecorItemSO* Selected() const { return _itemSelected; }

 private:
  void OnSelectItem(DecorItemSO* item) { ChangeSelect(item); }
  void ChangeSelect(DecorItemSO* item);
  void OnClickDone();

  DecorItemSO* _itemSelected = nullptr;
  engine::Event<>::Token doneToken_ = 0;
};
