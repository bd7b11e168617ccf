/*
 * Turns the fan's held time into a full timer bar, then into a set jelly. Update copies the time
 * into the bar, the bar's onDone calls OnCoolDone, the mold's "transform" animation plays, and its
 * end blocks the fan and calls ExitStep. The fan, bar and infinity object belong to the panel, so
 * the step switches them on when it enters and off when it leaves.
 */
#include "game/cooking_live/CoolingStep.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/FanCtrl.h"
#include "game/cooking_live/JellyStepLog.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/ui/FadeTransition.h"
#include "game/ui/UIManager.h"

void CoolingStep::Fields(engine::FieldVisitor& v) { v.Field("_timeMakeCool", _timeMakeCool); }

void CoolingStep::EnterStep(std::function<void()> callOnDone) {
  BaseMakeJellyStep::EnterStep(std::move(callOnDone));
  MakeJellyPanel* panel = Panel();
  // Checked before anything is shown; on failure the done callback is not called.
  if (!panel || !panel->Fan() || !panel->TimeProcess()) {
    engine::Log::Error("CoolingStep on '{}' has no fan or timer bar; the step stops", path());
    return;
  }
  panel->Fan()->gameObject().SetActive(true);
  panel->TimeProcess()->gameObject().SetActive(true);
  if (panel->Infinity()) panel->Infinity()->SetActive(true);
  panel->Fan()->BlockControl = false;
  ProcessCtrl* timer = panel->TimeProcess();
  // The bar's range is in seconds, so 0.75 s under the fan fills half of the default 1.5.
  timer->SetMaxValue(_timeMakeCool);
  timer->SetMinValue(0);
  timer->SetCurrentValue(0);
  engine::Ref<CoolingStep> self(this);
  // Assigned after the range and value are reset, so those calls cannot trigger it.
  timer->onDone = [self] {
    if (self) self->OnCoolDone();
  };
}

void CoolingStep::Update() {
  MakeJellyPanel* panel = Panel();
  if (!panel || !panel->Fan() || !panel->TimeProcess() || panel->Fan()->BlockControl) return;
  panel->TimeProcess()->SetCurrentValue(panel->Fan()->TimeFanMoved());
}

void CoolingStep::OnCoolDone() {
  MakeJellyPanel* panel = Panel();
  // The fan stays free while the mold animates, so Update keeps writing a full value; with onDone
  // still set, the jelly could be finished twice.
  panel->TimeProcess()->onDone = nullptr;
  engine::Ref<CoolingStep> self(this);
  auto set = [self] {
    if (!self) return;
    if (FanCtrl* fan = self->Panel()->Fan()) fan->BlockControl = true;
    self->ExitStep();
  };
  engine::SkeletonGraphic* mold = panel->MoldSelection();
  // A missing mold skips the animation, but the step still ends.
  if (!mold || !mold->IsValid()) {
    engine::Log::Error("CoolingStep on '{}' has no mold skeleton to set", path());
    set();
    return;
  }
  auto entry = mold->animationState()->SetAnimation(0, "transform", false);
  entry->Complete.Add([set](engine::TrackEntry*) { set(); });
}

void CoolingStep::HideCoolingProps() {
  MakeJellyPanel* panel = Panel();
  panel->Fan()->gameObject().SetActive(false);
  panel->TimeProcess()->gameObject().SetActive(false);
  if (panel->Infinity()) panel->Infinity()->SetActive(false);
}

void CoolingStep::ExitStep() {
  JellyStepLog::Log(GameTrackingEvent::MakeJelly::DONE_MAKE_COOL_JELLY);
  engine::Ref<CoolingStep> self(this);
  // Handed to the fade so the props vanish and the next step starts together; without a fade both
  // happen at once.
  auto swap = [self] {
    if (!self) return;
    self->HideCoolingProps();
    self->OnDoneStep();
  };
  UIManager* ui = UIManager::Instance();
  if (FadeTransition* fade = ui ? ui->FadeTransition() : nullptr) {
    fade->Transition(swap);
  } else {
    swap();
  }
}
