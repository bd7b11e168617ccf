// PickMoldStep: the first jelly step: the player chooses a mold in the picker, previewed on the
// mold skeleton; done adds it to the dish.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/BaseMakeJellyStep.h"

class PickMoldStep : public BaseMakeJellyStep {
  QUIMBEL_COMPONENT(PickMoldStep, BaseMakeJellyStep)
 public:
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
