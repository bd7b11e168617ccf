/*
 * Ends the step on one tap of the done button; picked toppings are not tracked here.
 */
#include "game/supermarket_seafood/AddToppingStep.h"

#include "game/supermarket_seafood/MakeSeaFoodPanel.h"

void AddToppingStep::EnterStep(std::function<void()> onDone) {
  BaseCookFishStep::EnterStep(std::move(onDone));
  if (Panel()) BindOnce(Panel()->DoneToppingBtn(), [this] { ExitStep(); });
}
