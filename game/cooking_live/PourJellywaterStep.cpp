/*
 * This step works on the panel's dish, which must already hold a mold: it previews each chosen
 * jelly water with that mold, and on done adds the water and plays the pour. The pour's completion
 * callback, not the click, calls ExitStep; the sound and the bottom bar's outro run beside it.
 */
#include "game/cooking_live/PourJellywaterStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/JellyStepLog.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/MakeJellyUtils.h"
#include "game/core/AudioManager.h"
#include "game/core/DecorItemData.h"

void PourJellywaterStep::Fields(engine::FieldVisitor& v) {
  v.Field("_delayPlaySound", _delayPlaySound);
  v.Field("_pourSound", _pourSound);
}

void PourJellywaterStep::EnterStep(std::function<void()> callOnDone) {
  BaseMakeJellyStep::EnterStep(std::move(callOnDone));
  MakeJellyPanel* panel = Panel();
  if (!panel) return;
  _itemSelected = nullptr;
  panel->DecorSelection()->gameObject().SetActive(true);
  engine::Button* done = panel->DoneBtn();
  done->gameObject().SetActive(false);
  // Removing the old token first leaves a single handler when the step is entered again.
  done->onClick.Remove(doneToken_);
  doneToken_ = done->onClick.Add(this, [this] { OnClickDone(); });
  panel->DecorSelection()->SetItems(
      DecorItemData::GetDecorItemByType(DecorType::Jellywater), [this](DecorItemSO* item) { OnSelectItem(item); },
      nullptr);
  if (panel->Bottom()) panel->Bottom()->ShowIntro(nullptr);
}

void PourJellywaterStep::ChangeSelect(DecorItemSO* item) {
  _itemSelected = item;
  Panel()->DoneBtn()->gameObject().SetActive(true);
  const DecorItemSO* mold = Panel()->FirstItem(DecorType::Mold);
  if (!mold) {
    engine::Log::Error("PourJellywaterStep on '{}' has no mold in the dish to pour into", path());
    return;
  }
  MakeJellyUtils::SetPourIdle(Panel()->MoldSelection(), mold, item);
}

void PourJellywaterStep::OnClickDone() {
  MakeJellyPanel* panel = Panel();
  const DecorItemSO* mold = panel->FirstItem(DecorType::Mold);
  // The mold is checked before anything changes, so a failed click adds no item and leaves the
  // handler in place.
  if (!mold) {
    engine::Log::Error("PourJellywaterStep on '{}' has no mold in the dish to pour into", path());
    return;
  }
  // This must come before SetPour below, which reads the jelly water back from the dish through
  // FirstItem.
  panel->AddDecorItem(_itemSelected);
  // A second click during the pour would add the jelly water again, so the handler goes before the
  // pour starts.
  panel->DoneBtn()->onClick.Remove(doneToken_);
  doneToken_ = 0;
  // Copying the clip pointer lets the delayed call run without touching this step's members.
  const engine::AudioClip* sound = _pourSound;
  engine::Tweens::DelayedCall(
      _delayPlaySound,
      [sound] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(sound);
      },
      &gameObject());
  if (panel->Bottom()) panel->Bottom()->ShowOutro(nullptr);
  engine::Ref<PourJellywaterStep> self(this);
  MakeJellyUtils::SetPour(panel->MoldSelection(), mold, panel->FirstItem(DecorType::Jellywater), [self] {
    if (self) self->ExitStep();
  });
}

void PourJellywaterStep::ExitStep() {
  JellyStepLog::Log(GameTrackingEvent::MakeJelly::DONE_PICK_JELLYWATER);
  if (MakeJellyPanel* panel = Panel()) {
    panel->DecorSelection()->gameObject().SetActive(false);
    panel->DoneBtn()->gameObject().SetActive(false);
  }
  OnDoneStep();
}
