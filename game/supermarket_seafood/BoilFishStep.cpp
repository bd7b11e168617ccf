/*
 * Runs the boiling as a chain of timers begun by a tap on the stove. The tap lights the stove and
 * fades in the steam, Boil carries the catch through its stages, and the closing transition calls
 * ExitStep and then OnDoneStep. The stove and the catch are looked up afresh at each stage, so one
 * that is absent just skips its own effect.
 */
#include "game/supermarket_seafood/BoilFishStep.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/supermarket_seafood/FishCtrl.h"
#include "game/supermarket_seafood/FoodInPlate.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/supermarket_seafood/SeafoodSounds.h"
#include "game/supermarket_seafood/Steam.h"
#include "game/supermarket_seafood/Stove.h"
#include "game/supermarket_seafood/StoveCtrl.h"
#include "game/ui/TransitionPanel.h"
#include "game/ui/UIManager.h"

namespace {
::StoveCtrl* StoveOf(MakeSeaFoodPanel* kitchen) {
  return kitchen && kitchen->Stove() ? kitchen->Stove()->StoveCtrl() : nullptr;
}
FishCtrl* CatchOf(MakeSeaFoodPanel* kitchen) {
  Fish* fish = kitchen ? kitchen->FishCaught() : nullptr;
  return fish ? fish->GetFishCtrl() : nullptr;
}
}  // namespace

void BoilFishStep::EnterStep(std::function<void()> onDone) {
  BaseCookFishStep::EnterStep(std::move(onDone));
  if (::StoveCtrl* stove = StoveOf(Panel())) stove->EnableStove();
  if (Panel() && Panel()->StoveHand()) Panel()->StoveHand()->gameObject().SetActive(true);
  if (Panel()) BindOnce(Panel()->StoveBtn(), [this] { OnClickStove(); });
}

void BoilFishStep::OnClickStove() {
  MakeSeaFoodPanel* kitchen = Panel();
  SeafoodSounds::Play("turn_on_stove");
  if (::StoveCtrl* stove = StoveOf(kitchen)) stove->TurnOnStove();
  if (kitchen && kitchen->StoveHand()) kitchen->StoveHand()->gameObject().SetActive(false);
  if (::Steam* steam = kitchen ? kitchen->Steam() : nullptr) {
    steam->gameObject().SetActive(true);
    steam->StartSteam();
    // The steam starts invisible and reaches full opacity over 1.3 s, so it is fully drawn before
    // the catch boils at 2.4 s.
    if (auto* group = steam->GetComponent<engine::CanvasGroup>()) {
      group->SetAlpha(0);
      engine::UiTweens::Alpha(*group, 1.0f, kCookTime);
    }
  }
  // This timer and the next both count from the tap, not from each other.
  Invoke(
      [this] {
        if (::StoveCtrl* stove = StoveOf(Panel())) stove->SetStoveFire();
      },
      kFireAt);
  Invoke([this] { Boil(); }, kBoilAt);
}

// Each wait here starts when the previous one ends: counted from the tap, boiling begins at 2.4 s,
// the shiver at 3.7 s, and the stop and transition at 5.0 s.
void BoilFishStep::Boil() {
  if (FishCtrl* fish = CatchOf(Panel())) fish->GotBoiled();
  Invoke(
      [this] {
        if (FishCtrl* fish = CatchOf(Panel())) fish->BoilingEffect();
        Invoke(
            [this] {
              if (FishCtrl* fish = CatchOf(Panel())) fish->StopBoil();
              engine::Ref<BoilFishStep> self(this);
              UIManager* ui = UIManager::Instance();
              TransitionPanel* transition = ui ? ui->Transition() : nullptr;
              // Without a transition both calls run at once in the same order, so the dish is
              // still plated before the step reports itself done.
              if (!transition) {
                ExitStep();
                OnDoneStep();
                return;
              }
              transition->Transition(
                  [self] {
                    if (self) self->ExitStep();
                  },
                  [self] {
                    if (self) self->OnDoneStep();
                  });
            },
            kCookTime);
      },
      kCookTime);
}

// Swaps the cooking view for the presentation, then passes the catch's fishSO to the plate. A
// missing plate ends the method after the swap.
void BoilFishStep::ExitStep() {
  MakeSeaFoodPanel* kitchen = Panel();
  if (!kitchen) return;
  if (kitchen->FoodPresentation()) kitchen->FoodPresentation()->gameObject().SetActive(true);
  if (kitchen->Cook()) kitchen->Cook()->gameObject().SetActive(false);
  FoodInPlate* plated = kitchen->FishInPlate();
  Fish* fish = kitchen->FishCaught();
  if (!plated) return;
  // Set before SetData, which takes no argument and so has to find the fish already on the plate.
  // With no catch the field is cleared rather than left with an earlier fish.
  plated->fishSO = fish ? fish->fishSO : nullptr;
  plated->SetData();
}
