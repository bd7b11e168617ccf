/*
 * Passes _index along with the item, so several of these steps can each fill their own scoop.
 */
#include "game/cooking_live/ChooseIceScreamStep.h"

#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/MakeGelatoPanel.h"

void ChooseIceScreamStep::Fields(engine::FieldVisitor& v) { v.Field("_index", _index); }

void ChooseIceScreamStep::ShowOnView(DecorItemSO* item) {
  if (GelatoDecorItem* view = Panel()->GelatoItem()) view->ShowIcecream(item, _index);
}

std::string ChooseIceScreamStep::StepCode() const {
  // The number is appended as text: _index 1 gives "03".
  return GameTrackingEvent::MakeGelato::PICK_GELATO_INDEX + std::to_string(_index + 2);
}
