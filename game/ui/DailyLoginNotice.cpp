/*
 * Switches the badge graphic by the popup's claimed state, checked at creation, at a claim and in
 * every update.
 */
#include "game/ui/DailyLoginNotice.h"

#include "engine/core/GameObject.h"
#include "game/ui/UIManager.h"

void DailyLoginNotice::Awake() {
  if (!_dailyPopup) _dailyPopup = UIManager::Instance()->DailyLogin();
  _badge = GetComponent<engine::Graphic>();
  engine::Ref<DailyLoginNotice> self(this);
  if (_dailyPopup)
    _dailyPopup->onClaimed.Add(this, [self] {
      if (self) self->Check();
    });
  Check();
}

void DailyLoginNotice::Check() {
  // Without a popup this is true, so the badge stays visible.
  shown_ = !(_dailyPopup && _dailyPopup->IsClaimed());
  if (_badge && _badge->enabled() != shown_) _badge->SetEnabled(shown_);
}
