/*
 * Sends the catch to its button, waits for one tap, then moves it to the pot and ends the step on
 * a timer.
 */
#include "game/supermarket_seafood/AddFishStep.h"

#include "game/supermarket_seafood/FishCtrl.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"

void AddFishStep::EnterStep(std::function<void()> onDone) {
  BaseCookFishStep::EnterStep(std::move(onDone));
  MakeSeaFoodPanel* kitchen = Panel();
  if (!kitchen) return;
  if (Fish* fish = kitchen->FishCaught())
    if (fish->fishCtrl) fish->fishCtrl->MoveToFishBtn();
  Invoke(
      [this] {
        // The button is bound only after kHandDelay, so a tap in the first half second is not
        // handled by this step.
        MakeSeaFoodPanel* panel = Panel();
        if (!panel) return;
        if (panel->FishHand()) panel->FishHand()->gameObject().SetActive(true);
        BindOnce(panel->FishBtn(), [this] { OnClickFish(); });
      },
      kHandDelay);
}

void AddFishStep::OnClickFish() {
  MakeSeaFoodPanel* kitchen = Panel();
  if (!kitchen) return;
  if (kitchen->FishHand()) kitchen->FishHand()->gameObject().SetActive(false);
  Fish* fish = kitchen->FishCaught();
  if (fish && fish->fishCtrl && kitchen->PotCenter()) {
    engine::Transform* parent = fish->transform().parent();
    const engine::Vector3 world = kitchen->PotCenter()->position();
    // MoveToPot is given a position in the space of the fish's parent; without a parent, world
    // coordinates serve directly.
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    fish->fishCtrl->MoveToPot({local.x, local.y});
  }
  // Runs even if the fish or pot is missing, so the kitchen sequence still moves on.
  Invoke([this] { ExitStep(); }, kDropSeconds);
}
