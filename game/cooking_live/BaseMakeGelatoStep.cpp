/*
 * Runs one choice from entry to hand-over: EnterStep fills the picker, OnSelect remembers the
 * choice, OnClickDone commits it, and ExitStep calls the runner back. Subclasses supply the item
 * kind, the drawing on the view and the logged code. The picker and confirm button belong to the
 * shared screen, so each entry sets them up anew and the exit hides them.
 */
#include "game/cooking_live/BaseMakeGelatoStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/MakeGelatoPanel.h"
#include "game/core/DecorItemData.h"

void BaseMakeGelatoStep::Awake() { _panel = GetComponent<MakeGelatoPanel>(); }

void BaseMakeGelatoStep::EnterStep(std::function<void()> callOnDone) {
  onDone = std::move(callOnDone);
  // Covers an entry that comes before Awake has found the screen.
  if (!_panel) _panel = GetComponent<MakeGelatoPanel>();
  MakeGelatoPanel* panel = Panel();
  if (!panel || !panel->DecorSelection() || !panel->DoneBtn()) {
    engine::Log::Error("A gelato step on '{}' has no screen with a picker and a confirm button", path());
    return;
  }
  // Forgets the choice of an earlier entry, which OnClickDone would otherwise accept.
  _itemSelected = nullptr;
  panel->DecorSelection()->gameObject().SetActive(true);
  engine::Button* done = panel->DoneBtn();
  done->gameObject().SetActive(false);
  // Drops a handler left by an entry that was never confirmed, so one click does not confirm
  // twice.
  done->onClick.Remove(doneToken_);
  doneToken_ = done->onClick.Add(this, [this] { OnClickDone(); });
  panel->DecorSelection()->SetItems(
      DecorItemData::GetDecorItemByType(Kind()), [this](DecorItemSO* item) { OnSelect(item); }, nullptr);
  if (panel->Bottom()) panel->Bottom()->ShowIntro(nullptr);
}

void BaseMakeGelatoStep::OnSelect(DecorItemSO* item) {
  if (!item || !Panel()) return;
  _itemSelected = item;
  if (Panel()->DoneBtn()) Panel()->DoneBtn()->gameObject().SetActive(true);
  ShowOnView(item);
}

void BaseMakeGelatoStep::ShowOnView(DecorItemSO*) {}

void BaseMakeGelatoStep::OnClickDone() {
  MakeGelatoPanel* panel = Panel();
  if (!panel || !_itemSelected) return;  // the button shows only after a choice
  FirebaseTrackingEvent::LogEvent2Param("icecream_track", "icecream_level",
                                        std::to_string(GameTrackingEvent::MakeGelato::MAKE_GELATO_LEVEL()),
                                        "icecream_step", StepCode());
  panel->AddDecorItem(_itemSelected);
  // Removed before the outro starts, so a second click while the bar slides out cannot add the
  // item again.
  panel->DoneBtn()->onClick.Remove(doneToken_);
  doneToken_ = 0;
  // The step may be destroyed during the outro, so the callback checks the Ref before use.
  engine::Ref<BaseMakeGelatoStep> self(this);
  auto exit = [self] {
    if (self) self->ExitStep();
  };
  if (panel->Bottom()) {
    panel->Bottom()->ShowOutro(exit);
  } else {
    exit();
  }
}

void BaseMakeGelatoStep::ExitStep() {
  // Hiding comes before OnDoneStep because the callback may enter a step on the same screen, whose
  // freshly shown picker would otherwise be hidden again.
  if (MakeGelatoPanel* panel = Panel()) {
    if (panel->DecorSelection()) panel->DecorSelection()->gameObject().SetActive(false);
    if (panel->DoneBtn()) panel->DoneBtn()->gameObject().SetActive(false);
  }
  OnDoneStep();
}

void BaseMakeGelatoStep::OnDoneStep() {
  if (!onDone) return;
  auto call = std::move(onDone);  // the callback enters the next step
  // Cleared before the call, so a callback set by a new entry of this same step survives.
  onDone = nullptr;
  call();
}
