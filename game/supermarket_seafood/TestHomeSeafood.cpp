/*
 * Connects two buttons to the trips between the home screen and the seafood screen. Both trips go
 * through TransitionPanel, which receives the screen switch as its first callback; on the way out
 * a second one hides the home panel. The isClicking flag is raised by a press on the back button
 * and cleared when the seafood screen is next opened.
 */
#include "game/supermarket_seafood/TestHomeSeafood.h"

#include "engine/core/GameObject.h"
#include "game/supermarket_seafood/FishingEvent.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/supermarket_seafood/PressRelay.h"
#include "game/ui/HomePanel.h"
#include "game/ui/TransitionPanel.h"
#include "game/ui/UIManager.h"

void TestHomeSeafood::Fields(engine::FieldVisitor& v) {
  v.Field("seaFoodBtn", seaFoodBtn);
  v.Field("backSeafoodBtn", backSeafoodBtn);
}

void TestHomeSeafood::Start() {
  if (seaFoodBtn) seaFoodBtn->onClick.Add(this, [this] { OnPressSeaFoodBtn(); });
  if (!backSeafoodBtn) return;
  // The back button needs press and release separately, so it uses a PressRelay instead of
  // onClick.
  if (auto* relay = backSeafoodBtn->GetComponent<PressRelay>()) {
    relay->onPress.Add(this, [this] { OnPointerDown(); });
    relay->onRelease.Add(this, [this] { OnPointerUp(); });
  }
}

void TestHomeSeafood::OnPressSeaFoodBtn() {
  isClicking = false;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The kitchen is reset before the transition is looked up, so this happens even if there is
  // none.
  if (auto* kitchen = ui->Get<MakeSeaFoodPanel>()) kitchen->ResetPanel();
  engine::Ref<TestHomeSeafood> self(this);
  TransitionPanel* transition = ui->Transition();
  if (!transition) return;
  transition->Transition(
      [] {
        if (UIManager* live = UIManager::Instance()) live->ShowSeafoodPanel();
      },
      [self] {
        if (self) self->TurnOffHomePanel();
      });
}

void TestHomeSeafood::OnPointerDown() { isClicking = true; }

// The release leaves isClicking true. Spawning stops and the home intro starts before the
// transition is requested.
void TestHomeSeafood::OnPointerUp() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (FishingEvent* sea = FishingEvent::Instance()) sea->StopSpawnAndBG();
  if (HomePanel* home = ui->Home()) home->ShowIntro(nullptr);
  if (TransitionPanel* transition = ui->Transition())
    transition->Transition(
        [] {
          if (UIManager* live = UIManager::Instance()) live->SeafoodToHome();
        },
        nullptr);
}

void TestHomeSeafood::TurnOffHomePanel() {
  if (UIManager* ui = UIManager::Instance())
    if (HomePanel* home = ui->Home()) home->gameObject().SetActive(false);
}
