/*
 * Lets the player pick one hamburger layer, previews it on the view and commits it with the
 * confirm button. EnterStep relies on the base for the items and the runner's callback, then
 * connects the shared screen; OnPressDoneBtn confirms the layer, waits for the bottom bar to leave
 * and ends in the inherited ExitStep, which calls the runner.
 */
#include "game/cooking_live/ChooseOptionHamburgerStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/MakeHamburgerPanel.h"

void ChooseOptionHamburgerStep::Awake() { FindPanel(); }

// Fills only the references still missing, so it can run both in Awake and at each entry.
void ChooseOptionHamburgerStep::FindPanel() {
  if (!_HamburgerPanel) _HamburgerPanel = GetComponent<MakeHamburgerPanel>();
  if (!_HamburgerPanel) return;
  if (!_HamburgerDecor) _HamburgerDecor = _HamburgerPanel->HamburgerView();
  if (!_Selection) _Selection = _HamburgerPanel->DecorSelection();
}

void ChooseOptionHamburgerStep::EnterStep(std::function<void()> onDone) {
  // Has to come first: it loads _Items, which the picker receives below.
  ChooseItemStep::EnterStep(std::move(onDone));
  FindPanel();
  MakeHamburgerPanel* panel = _HamburgerPanel.Get();
  if (!panel || !_Selection || !panel->DoneBtn()) {
    engine::Log::Error("A hamburger step on '{}' has no screen with a picker and a confirm button", path());
    // The callback stays stored but is not called, so the sequence does not advance past a step
    // that cannot be shown.
    return;
  }
  // A choice from an earlier entry must not be confirmable before a new one is made.
  _ItemSelected = nullptr;
  _Selection->SetItems(
      _Items, [this](DecorItemSO* item) { OnSelectItem(item); }, nullptr);
  _Selection->gameObject().SetActive(true);
  engine::Button* done = panel->DoneBtn();
  panel->SetActiveDoneBtn(false);
  // Removes a handler left by an unfinished entry, so a press is handled once.
  done->onClick.Remove(doneToken_);
  doneToken_ = done->onClick.Add(this, [this] { OnPressDoneBtn(); });
  if (panel->Bottom()) panel->Bottom()->ShowIntro(nullptr);
}

void ChooseOptionHamburgerStep::OnSelectItem(DecorItemSO* item) {
  if (!item || !_HamburgerPanel) return;
  _ItemSelected = item;
  _HamburgerPanel->SetActiveDoneBtn(true);
  // Previews at once; choosing another item calls SetDecor again before anything is confirmed.
  if (_HamburgerDecor) _HamburgerDecor->SetDecor(item);
}

void ChooseOptionHamburgerStep::ConfirmLayer() {
  // GetEventStep may give no code for a kind; the layer is then confirmed without being logged.
  if (auto code = GameTrackingEvent::MakeHamburger::GetEventStep(_DecorType))
    FirebaseTrackingEvent::LogEvent2Param("make_hamburger", "hamburger_level",
                                          std::to_string(GameTrackingEvent::MakeHamburger::MAKE_HAMBURGER_LEVEL()),
                                          "hamburger_step", *code);
  if (_HamburgerDecor) _HamburgerDecor->SetDecor(_ItemSelected);
  // Detached before the outro, so another press while the bar slides out cannot log and confirm
  // the layer twice.
  if (_HamburgerPanel && _HamburgerPanel->DoneBtn()) _HamburgerPanel->DoneBtn()->onClick.Remove(doneToken_);
  doneToken_ = 0;
}

void ChooseOptionHamburgerStep::OnPressDoneBtn() {
  if (!_ItemSelected || !_HamburgerPanel) return;  // the button shows only after a choice
  ConfirmLayer();
  // The outro ends later, when this step may be gone, so its callback tests a Ref.
  engine::Ref<ChooseOptionHamburgerStep> self(this);
  auto exit = [self] {
    if (self) self->ExitStep();
  };
  if (UIAnim* bottom = _HamburgerPanel->Bottom()) {
    bottom->ShowOutro(exit);
  } else {
    // Without a bottom bar there is nothing to wait for, and the step ends within the press.
    exit();
  }
}
