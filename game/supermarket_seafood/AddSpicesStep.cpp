/*
 * Waits for one tap on the bowl, starts its pouring move, and after kPourSeconds sends it back and
 * ends the step.
 */
#include "game/supermarket_seafood/AddSpicesStep.h"

#include "game/supermarket_seafood/Bowl.h"
#include "game/supermarket_seafood/BowlCtrl.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"

void AddSpicesStep::EnterStep(std::function<void()> onDone) {
  BaseCookFishStep::EnterStep(std::move(onDone));
  ::Bowl* bowl = Panel() ? Panel()->Bowl() : nullptr;
  if (bowl) BindOnce(bowl->BowlBtn(), [this] { OnClickBowl(); });
  if (Panel() && Panel()->BowlHand()) Panel()->BowlHand()->gameObject().SetActive(true);
  // Undoes the disabling done by OnClickBowl, so the bowl can be tapped again when the step is
  // entered another time.
  if (bowl && bowl->BowlBtn()) bowl->BowlBtn()->SetInteractable(true);
}

void AddSpicesStep::OnClickBowl() {
  ::Bowl* bowl = Panel() ? Panel()->Bowl() : nullptr;
  if (bowl && bowl->BowlCtrl()) bowl->BowlCtrl()->Move();
  if (bowl && bowl->BowlBtn()) bowl->BowlBtn()->SetInteractable(false);
  if (Panel() && Panel()->BowlHand()) Panel()->BowlHand()->gameObject().SetActive(false);
  Invoke([this] { ExitStep(); }, kPourSeconds);
}

void AddSpicesStep::ExitStep() {
  ::Bowl* bowl = Panel() ? Panel()->Bowl() : nullptr;
  // The bowl is sent back before OnDoneStep, whose callback may already start the next step.
  if (bowl && bowl->BowlCtrl()) bowl->BowlCtrl()->MoveBack();
  OnDoneStep();
}
