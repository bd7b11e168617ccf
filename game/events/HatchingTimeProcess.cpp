/*
 * Turns the time since an egg was obtained into a countdown on the base class's bar. Init either
 * finishes at once or starts the bar; both ways end in ShowDone, which swaps the visuals and
 * reports.
 */
#include "game/events/HatchingTimeProcess.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/DateTime.h"
#include "game/core/EasterEggSO.h"
#include "game/core/EventDateTimeUtils.h"
#include "game/core/TimeUtils.h"
#include "game/events/EasterEggReward.h"

void HatchingTimeProcess::Fields(engine::FieldVisitor& v) {
  TimeProcessCtrl::Fields(v);
  v.Field("_doneProcess", _doneProcess);
  v.Field("_timeTxt", _timeTxt);
}

bool HatchingTimeProcess::Init(const UserEasterEgg& egg, std::function<void()> onComplete) {
  // Stored before the early exits, since SetFull reports through it.
  onDone = std::move(onComplete);
  if (_doneProcess) _doneProcess->SetActive(false);
  if (egg.TakeAt.empty()) {
    SetFull();
    return true;
  }
  EasterEggSO* so = EasterEggReward::AssetOf(egg);
  const float hatchingTime = so ? so->HatchingTime : 0.0f;
  double elapsed = 0;
  try {
    elapsed = TimeUtils::GetElapsedTime(egg.TakeAt).TotalSeconds();
  } catch (const std::exception& e) {
    // An unreadable time would keep the nest waiting for ever: the egg counts as hatched.
    engine::Log::Error("Easter egg '{}' obtained at '{}': {}", egg.Egg, egg.TakeAt, e.what());
    elapsed = hatchingTime;
  }
  if (elapsed >= hatchingTime) {
    SetFull();
    return true;
  }
  _isDone = false;
  if (m_Fill) m_Fill->gameObject().SetActive(true);
  // A clock set back gives a negative elapsed time: the wait never exceeds the rank's.
  const float remaining = std::min(hatchingTime, static_cast<float>(hatchingTime - elapsed));
  TimeProcessCtrl::Init(0.0f, hatchingTime, remaining, onDone);
  ShowTimeLeft();
  return true;
}

void HatchingTimeProcess::SetFull() {
  SetEnabled(false);
  ShowDone();
}

void HatchingTimeProcess::Update() {
  // Written before the base step, so that a finish during that step leaves the label empty.
  ShowTimeLeft();
  TimeProcessCtrl::Update();
}

void HatchingTimeProcess::OnChangeValue(float value) {
  // The _isDone test keeps further values at or below zero from finishing twice.
  if (value <= 0.0f && !_isDone) {
    SetEnabled(false);
    ShowDone();
    return;
  }
  Display();
}

void HatchingTimeProcess::ShowDone() {
  _isDone = true;
  if (_doneProcess) _doneProcess->SetActive(true);
  if (m_Fill) m_Fill->gameObject().SetActive(false);
  if (_timeTxt) _timeTxt->SetText("");
  // The callback is taken out before it runs, so it may start a new countdown without its new
  // onDone being wiped.
  if (auto done = std::move(onDone)) {
    onDone = nullptr;
    done();
  }
}

void HatchingTimeProcess::ShowTimeLeft() {
  if (_timeTxt) _timeTxt->SetText(EventDateTimeUtils::FormatMMss(CurrentValue()));
}
