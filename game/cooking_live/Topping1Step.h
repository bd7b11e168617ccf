// Topping1Step: the fifth jelly step: the jelly sits on its plate and the player picks its
// topping, previewed on the dish.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "game/cooking_live/BaseMakeJellyStep.h"

class Topping1Step : public BaseMakeJellyStep {
  QUIMBEL_COMPONENT(Topping1Step, BaseMakeJellyStep)
 public:
  engine::Vector2 _jellyPos;

  void Fields(engine::FieldVisitor& v) override;
  void EnterStep(std::function<void()> onDone) override;
  void ExitStep() override;

 private:
  void OnSelectItem(DecorItemSO* item) { ChangeSelect(item); }
  void ChangeSelect(DecorItemSO* item);
  void OnClickDone();

  DecorItemSO* _itemSelected = nullptr;
  engine::Event<>::Token doneToken_ = 0;
};
