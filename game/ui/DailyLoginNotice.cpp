#include "game/ui/DailyLoginNotice.h"

#include "engine/core/GameObject.h"
#include "game/ui/UIManager.h"

void DailyLoginNotice::Awake() { _dailyPopup = UIManager::Instance()->DailyLogin(); }

void DailyLoginNotice::Update() {
  if (_dailyPopup && _dailyPopup->IsClaimed()) gameObject().SetActive(false);
}
