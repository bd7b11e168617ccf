/*
 * Runs one pick in the jelly flow. EnterStep offers the Topping1 items with the done button
 * hidden; each selection is previewed on the jelly and reveals the button. OnClickDone then
 * records the pick and, after the bottom panel's outro if there is one, ExitStep logs it and hands
 * over to OnDoneStep.
 */
#include "game/cooking_live/Topping1Step.h"

#include "engine/core/GameObject.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/JellyStepLog.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/ShownItems.h"

void Topping1Step::Fields(engine::FieldVisitor& v) { v.Field("_jellyPos", _jellyPos); }

void Topping1Step::EnterStep(std::function<void()> callOnDone) {
  BaseMakeJellyStep::EnterStep(std::move(callOnDone));
  MakeJellyPanel* panel = Panel();
  if (!panel) return;
  _itemSelected = nullptr;
  panel->DecorSelection()->gameObject().SetActive(true);
  engine::Button* done = panel->DoneBtn();
  done->gameObject().SetActive(false);
  panel->Jelly()->SetDecorItems(panel->DecorItems());
  panel->MoveJellyTo(_jellyPos);
  // Drops a listener left from an earlier entry, so one click cannot run OnClickDone twice.
  done->onClick.Remove(doneToken_);
  doneToken_ = done->onClick.Add(this, [this] { OnClickDone(); });
  panel->DecorSelection()->SetItems(
      ShownItems(*this, DecorType::Topping1), [this](DecorItemSO* item) { OnSelectItem(item); }, nullptr);
  if (panel->Bottom()) panel->Bottom()->ShowIntro(nullptr);
}

void Topping1Step::ChangeSelect(DecorItemSO* item) {
  Panel()->DoneBtn()->gameObject().SetActive(true);
  _itemSelected = item;
  Panel()->Jelly()->AddDecor(item);
}

void Topping1Step::OnClickDone() {
  MakeJellyPanel* panel = Panel();
  // The button stays hidden until ChangeSelect has stored an item, so a click finds _itemSelected
  // set.
  panel->AddDecorItem(_itemSelected);
  panel->DoneBtn()->onClick.Remove(doneToken_);
  doneToken_ = 0;
  engine::Ref<Topping1Step> self(this);
  auto exit = [self] {
    if (self) self->ExitStep();
  };
  if (panel->Bottom()) {
    panel->Bottom()->ShowOutro(exit);
  } else {
    exit();
  }
}

void Topping1Step::ExitStep() {
  JellyStepLog::Log(GameTrackingEvent::MakeJelly::DONE_PICK_TOPPING1);
  OnDoneStep();
}
