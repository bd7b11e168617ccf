// HatchingTimeProcess: an egg's countdown bar. It runs from what is left of the rank's hatching
// time since the egg was obtained down to 0, showing the time left, and reports once when the
// egg has hatched (at once for an egg already hatched).
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/events/UserEasterEgg.h"
#include "game/ui/TimeProcessCtrl.h"

class HatchingTimeProcess : public TimeProcessCtrl {
  QUIMBEL_COMPONENT(HatchingTimeProcess, TimeProcessCtrl)
 public:
  engine::Ref<engine::GameObject> _doneProcess;  // shown once hatched
  engine::Ref<engine::Text> _timeTxt;            // optional: the time left
  bool _isDone = false;

  void Fields(engine::FieldVisitor& v) override;

  // Restarts the countdown for the egg; onComplete runs once, when it has hatched.
  bool Init(const UserEasterEgg& egg, std::function<void()> onComplete);
  void SetFull();  // hatched: reports, shows the done image, no countdown
  void OnChangeValue(float value) override;

 protected:
  void Update() override;

 private:
  void ShowDone();
  void ShowTimeLeft();
};
