#include "game/progression/DailyLoginPopup.h"

#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "game/core/LevelUtils.h"

void DailyLoginPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("LocalizationKey", LocalizationKey);
  v.Field("_levelRequire", _levelRequire);
}

bool DailyLoginPopup::IsComplete() { return engine::Preferences::GetInt(CURRENT_CLAIMED, 0) > kCompleteAfter; }

bool DailyLoginPopup::LoadData() {
  _currentClaimed = engine::Preferences::GetInt(CURRENT_CLAIMED, 0);
  std::string text = engine::Preferences::GetString(LAST_CLAIMED_DATE, engine::DateTime::MinValue().ToString());
  _lastLoginDate = engine::DateTime::TryParse(text).value_or(engine::DateTime::MinValue());
  return true;
}

bool DailyLoginPopup::IsClaimed() {
  LoadData();
  return _lastLoginDate.Date() == engine::DateTime::Today();
}

bool DailyLoginPopup::NeedAutoShow() const {
  if (engine::Preferences::HasKey(FRIST_SHOW_DAILY_LOGIN)) return false;
  return LevelUtils::GetUserLevel() >= _levelRequire;
}

void DailyLoginPopup::ShowPopup(std::function<void()> onCompleted) {
  Popup::ShowPopup(std::move(onCompleted));
  engine::Preferences::SetInt(FRIST_SHOW_DAILY_LOGIN, 1);
  engine::Preferences::Save();
}

void DailyLoginPopup::HidePopup(std::function<void()> callback) {
  engine::Ref<DailyLoginPopup> self(this);
  Popup::HidePopup([self, cb = std::move(callback)] {
    if (IsComplete()) {
      if (self) self->DestroyDailyLogin();
      return;
    }
    if (cb) cb();
  });
}

void DailyLoginPopup::DestroyDailyLogin() { engine::Destroy(&gameObject()); }
