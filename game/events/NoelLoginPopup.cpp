#include "game/events/NoelLoginPopup.h"

#include "engine/io/Preferences.h"

void NoelLoginPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_slots", _slots);
}

bool NoelLoginPopup::IsComplete() const {
  return engine::Preferences::GetInt(NOEL_DAY_CLAIMED, 0) >= static_cast<int>(_slots.size());
}

bool NoelLoginPopup::LoadData() {
  _isLoaded = true;
  _currentClaimed = engine::Preferences::GetInt(NOEL_DAY_CLAIMED, 0);
  std::string text = engine::Preferences::GetString(NOEL_LAST_CLAIMED_DATA);
  _lastLoginDate = engine::DateTime::TryParse(text).value_or(engine::DateTime::MinValue());
  return true;
}

bool NoelLoginPopup::IsClaimed() {
  if (!_isLoaded) LoadData();
  return _lastLoginDate.Date() == engine::DateTime::Today();
}
