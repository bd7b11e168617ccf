/*
 * Waits for one tap on the kettle, then lets a timer end the step. EnterStep arms the button and
 * shows the hand hint, OnClickKettle starts the kettle moving and hides the hint, and ExitStep
 * sends it back and reports the step done.
 */
#include "game/supermarket_seafood/PourWaterStep.h"

#include "game/core/AudioManager.h"
#include "game/supermarket_seafood/Kettle.h"
#include "game/supermarket_seafood/KettleCtrl.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/ui/GameManager.h"

void PourWaterStep::EnterStep(std::function<void()> onDone) {
  BaseCookFishStep::EnterStep(std::move(onDone));
  GameManager* game = GameManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (game && audio && game->GameSound()) audio->PlayBMG(game->GameSound()->BG_JellyLive);
  ::Kettle* kettle = Panel() ? Panel()->Kettle() : nullptr;
  if (kettle && kettle->Btn()) {
    kettle->Btn()->SetInteractable(true);
    BindOnce(kettle->Btn(), [this] { OnClickKettle(); });
  }
  if (Panel() && Panel()->KettleHand()) Panel()->KettleHand()->gameObject().SetActive(true);
}

void PourWaterStep::OnClickKettle() {
  ::Kettle* kettle = Panel() ? Panel()->Kettle() : nullptr;
  if (kettle && kettle->KettleCtrl()) kettle->KettleCtrl()->Move();
  // Blocks further taps during the pour, which would start another move and a second exit timer.
  if (kettle && kettle->Btn()) kettle->Btn()->SetInteractable(false);
  if (Panel() && Panel()->KettleHand()) Panel()->KettleHand()->gameObject().SetActive(false);
  // ExitStep is reached from here, 3 seconds after the tap.
  Invoke([this] { ExitStep(); }, kPourSeconds);
}

void PourWaterStep::ExitStep() {
  ::Kettle* kettle = Panel() ? Panel()->Kettle() : nullptr;
  if (kettle && kettle->KettleCtrl()) kettle->KettleCtrl()->MoveBack();
  OnDoneStep();
}
