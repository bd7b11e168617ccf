/*
 * Draws the chosen cup on the gelato view and supplies the confirm code; the base calls ShowOnView
 * only with an item and a screen.
 */
#include "game/cooking_live/ChooseCupStep.h"

#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/MakeGelatoPanel.h"

void ChooseCupStep::ShowOnView(DecorItemSO* item) {
  if (GelatoDecorItem* view = Panel()->GelatoItem()) view->ShowCup(item);
}

std::string ChooseCupStep::StepCode() const { return GameTrackingEvent::MakeGelato::PRESS_DONE; }
