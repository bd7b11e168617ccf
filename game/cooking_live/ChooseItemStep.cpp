/*
 * Loads the items once and holds the runner's callback between entry and exit.
 */
#include "game/cooking_live/ChooseItemStep.h"

#include "game/core/DecorItemData.h"

void ChooseItemStep::Fields(engine::FieldVisitor& v) { v.Field("_DecorType", _DecorType); }

void ChooseItemStep::EnterStep(std::function<void()> onDone) {
  if (!_itemsLoaded) {
    _Items = DecorItemData::GetDecorItemByType(_DecorType);
    _itemsLoaded = true;
  }
  _OnDone = std::move(onDone);
}

void ChooseItemStep::ExitStep() {
  // Emptied before the call, so the callback may enter this step again and set a new one.
  auto call = std::move(_OnDone);
  _OnDone = nullptr;
  if (call) call();
}
