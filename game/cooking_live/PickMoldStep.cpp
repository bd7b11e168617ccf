/*
 * Entering hooks the panel's done button and fills the picker with molds; a choice updates the
 * preview and reveals the button, and pressing it puts the mold in the dish, plays the bottom
 * bar's outro and leaves the step. The button stays hidden until a choice is made, so
 * _itemSelected is set by the time OnClickDone uses it.
 */
#include "game/cooking_live/PickMoldStep.h"

#include "engine/core/GameObject.h"
#include "game/cooking_live/JellyStepLog.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/MakeJellyUtils.h"
#include "game/core/DecorItemData.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/core/SpineUtils.h"

void PickMoldStep::EnterStep(std::function<void()> callOnDone) {
  BaseMakeJellyStep::EnterStep(std::move(callOnDone));
  MakeJellyPanel* panel = Panel();
  if (!panel) return;
  _itemSelected = nullptr;
  panel->DecorSelection()->gameObject().SetActive(true);
  if (auto* mold = panel->MoldSelection()) {
    mold->gameObject().SetActive(true);
    SpineUtils::SetSkins(mold, {});
  }
  engine::Button* done = panel->DoneBtn();
  done->gameObject().SetActive(false);
  // Dropping the earlier registration first keeps a second entry from leaving two handlers on the
  // button.
  done->onClick.Remove(doneToken_);
  doneToken_ = done->onClick.Add(this, [this] { OnClickDone(); });
  panel->DecorSelection()->SetItems(
      DecorItemData::GetDecorItemByType(DecorType::Mold), [this](DecorItemSO* item) { OnSelectItem(item); }, nullptr);
  if (panel->Bottom()) panel->Bottom()->ShowIntro(nullptr);
}

void PickMoldStep::ChangeSelect(DecorItemSO* item) {
  _itemSelected = item;
  Panel()->DoneBtn()->gameObject().SetActive(true);
  if (auto* mold = Panel()->MoldSelection()) SpineUtils::SetSkins(mold, {MakeJellyUtils::MoldSkin(*item)});
}

void PickMoldStep::OnClickDone() {
  MakeJellyPanel* panel = Panel();
  panel->AddDecorItem(_itemSelected);
  // Unhooked before the outro, so another press while it plays can't add the mold again and later
  // steps can use the same button without calling this one.
  panel->DoneBtn()->onClick.Remove(doneToken_);
  doneToken_ = 0;
  JellyStepLog::Log(GameTrackingEvent::MakeJelly::PRESS_DONE_PICK_MOLD);
  engine::Ref<PickMoldStep> self(this);
  auto exit = [self] {
    if (self) self->ExitStep();
  };
  if (panel->Bottom()) {
    panel->Bottom()->ShowOutro(exit);
  } else {
    exit();
  }
}

void PickMoldStep::ExitStep() {
  if (MakeJellyPanel* panel = Panel()) {
    panel->DecorSelection()->gameObject().SetActive(false);
    panel->DoneBtn()->gameObject().SetActive(false);
  }
  OnDoneStep();
}
