/*
 * Sets up the seafood screen, runs its cooking steps and hands over the finished dish. Awake gives
 * the runner the IStep components and checks the topping data. ResetPanel clears the last catch
 * and selects the visible halves, while ResetComponent restores the props and starts the runner.
 * The runner is built with Finish as its callback, which passes the dish to the live panel and a
 * copy of the meal to the completed screen.
 */
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/core/ResourceManager.h"
#include "game/supermarket_seafood/Bowl.h"
#include "game/supermarket_seafood/BowlCtrl.h"
#include "game/supermarket_seafood/FishCtrl.h"
#include "game/supermarket_seafood/FoodInPlate.h"
#include "game/supermarket_seafood/Kettle.h"
#include "game/supermarket_seafood/KettleCtrl.h"
#include "game/supermarket_seafood/Steam.h"
#include "game/supermarket_seafood/Stove.h"
#include "game/supermarket_seafood/StoveCtrl.h"
#include "game/supermarket_seafood/Topping.h"
#include "game/supermarket_seafood/ToppingSelectionScroll.h"
#include "game/ui/TransformTweenAnim.h"
#include "game/ui/UIManager.h"

namespace {
// Accepts null, so callers can pass references that are not set in the scene.
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
}  // namespace

void MakeSeaFoodPanel::Fields(engine::FieldVisitor& v) {
  v.Field("cookFishPanel", cookFishPanel);
  v.Field("cookPanel", cookPanel);
  v.Field("waterImg", waterImg);
  v.Field("kettle", kettle);
  v.Field("kettleHand", kettleHand);
  v.Field("bowl", bowl);
  v.Field("bowlHand", bowlHand);
  v.Field("fishContain", fishContain);
  v.Field("fishBtn", fishBtn);
  v.Field("fishHand", fishHand);
  v.Field("potCenter", potCenter);
  v.Field("pourCenter", pourCenter);
  v.Field("stove", stove);
  v.Field("stoveBtn", stoveBtn);
  v.Field("stoveHand", stoveHand);
  v.Field("steam", steam);
  v.Field("foodPresentation", foodPresentation);
  v.Field("toppingSelection", toppingSelection);
  v.Field("doneToppingBtn", doneToppingBtn);
  v.Field("seafoodMeal", seafoodMeal);
  v.Field("fishInPlate", fishInPlate);
  v.Field("toppingInPlate", toppingInPlate);
  v.Field("startStep", startStep);
  v.Field("_stepBar", _stepBar);
  v.Field("completePanel", completePanel);
}

void MakeSeaFoodPanel::Awake() {
  runner.SetSteps(GetComponents<IStep>());
  // Valid values run from 0 to StepCount() - 1, so with 7 steps 6 is the last one. A wrong value
  // is only logged here, and startStep keeps it.
  if (startStep < 0 || startStep >= StepCount())
    engine::Log::Error("MakeSeaFoodPanel on '{}': startStep {} is not one of its {} steps", path(), startStep,
                       StepCount());
  std::vector<ToppingSO*> toppings;
  for (Topping* topping : GetComponentsInChildren<Topping>(true))
    if (topping->toppingSO) toppings.push_back(topping->toppingSO);
  CheckToppingFrames(ResourceManager::Instance().LoadAllSo<FishSO>(false), toppings);
}

// Counts pairs, not toppings: a topping with 3 frames against two fish with 4 each adds 2. Equal
// frame counts pass, and null entries are skipped.
int MakeSeaFoodPanel::CheckToppingFrames(const std::vector<FishSO*>& fishes, const std::vector<ToppingSO*>& toppings) {
  int faults = 0;
  for (const ToppingSO* topping : toppings) {
    for (const FishSO* fish : fishes) {
      if (!topping || !fish || topping->Steps.size() >= fish->Steps.size()) continue;
      engine::Log::Error("ToppingSO '{}' has {} frames, fewer than the {} of FishSO '{}'", topping->path(),
                         topping->Steps.size(), fish->Steps.size(), fish->path());
      ++faults;
    }
  }
  return faults;
}

void MakeSeaFoodPanel::ResetPanel() {
  if (fishCaught) {
    if (fishCaught->fishCtrl) fishCaught->fishCtrl->ResetFish();
    // The reference is dropped after the fish is reset, so a second ResetPanel does not reset the
    // same fish again.
    fishCaught = {};
  }
  Show(foodPresentation.Get(), false);
  Show(cookPanel.Get(), true);
  Show(completePanel.Get(), false);
  Show(cookFishPanel.Get(), false);
}

// Puts each prop back to its start state before a dish is cooked. Props that are not set are
// skipped.
void MakeSeaFoodPanel::ResetComponent() {
  Show(doneToppingBtn.Get(), false);
  if (toppingSelection) toppingSelection->ResetTopping();
  if (kettle && kettle->kettleCtrl) kettle->kettleCtrl->ResetKettle();
  Show(kettleHand.Get(), true);
  if (bowl && bowl->bowlCtrl) bowl->bowlCtrl->ResetBowlAndSpices();
  if (stove && stove->stoveCtrl) stove->stoveCtrl->ResetStove();
  Show(steam.Get(), false);
  if (_stepBar) _stepBar->ResetBar();
  // Covers a call that comes before Awake has filled the runner; otherwise the steps gathered
  // there are reused.
  if (runner.Empty()) runner.SetSteps(GetComponents<IStep>());
  // Starting comes last because the first step may change the props on entry, and a later reset
  // would undo that.
  runner.Start(startStep);
}

// The complete panel is shown even without a UI manager, but then nothing is handed on.
void MakeSeaFoodPanel::Finish() {
  Show(completePanel.Get(), true);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (GamePlayLivePanel* live = ui->Get<GamePlayLivePanel>()) {
    // Fish and topping are read from the plates, not from fishCaught. A missing plate passes null,
    // so the live panel does not keep the value of an earlier dish.
    live->SetFishSO(fishInPlate ? fishInPlate->fishSO : nullptr);
    live->SetToppingSO(toppingInPlate ? toppingInPlate->toppingSO : nullptr);
  }
  engine::GameObject* copy = nullptr;
  if (seafoodMeal && completePanel) {
    // The copy is placed under completePanel, so seafoodMeal itself stays in the kitchen for the
    // next dish. It is activated explicitly, whatever state the source is in.
    copy = engine::Instantiate(seafoodMeal.Get(), &completePanel->gameObject());
    copy->SetActive(true);
    if (auto* tween = copy->GetComponent<TransformTweenAnim>()) tween->SetEnabled(true);
  }
  // Called with a null copy when seafoodMeal or completePanel is not set.
  ui->ShowCompletedPanel(copy, GamePlayMode::Seafood);
}
