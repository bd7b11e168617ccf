/*
 * Draws the chosen topping on the panel's gelato, if it has one, and supplies the step's tracking
 * code.
 */
#include "game/cooking_live/ChooseToppingStep.h"

#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/MakeGelatoPanel.h"

void ChooseToppingStep::ShowOnView(DecorItemSO* item) {
  if (GelatoDecorItem* view = Panel()->GelatoItem()) view->ShowTopping(item);
}

std::string ChooseToppingStep::StepCode() const { return GameTrackingEvent::MakeGelato::PICK_TOPPING; }
