/*
 * Switches a calendar slot between its open and claimed looks. No claimed flag is kept and Init
 * restores the open look, so SetClaimed has to come after it.
 */
#include "game/progression/DailyRewardSlot.h"

#include <string>

void DailyRewardSlot::Fields(engine::FieldVisitor& v) {
  v.Field("_icon", _icon);
  v.Field("_seal", _seal);
  v.Field("_coinTxt", _coinTxt);
  v.Field("_dayTxt", _dayTxt);
}

bool DailyRewardSlot::Init(int coin, int day) {
  if (_coinTxt) {
    _coinTxt->SetText(std::to_string(coin));
    // SetClaimed hides this object, so a reused slot must turn it on again.
    _coinTxt->gameObject().SetActive(true);
  }
  if (_dayTxt) _dayTxt->SetText("Day " + std::to_string(day));
  if (_icon) _icon->SetActive(true);
  if (_seal) _seal->SetActive(false);
  return true;
}

void DailyRewardSlot::SetClaimed() {
  if (_coinTxt) _coinTxt->gameObject().SetActive(false);
  if (_icon) _icon->SetActive(false);
  if (_seal) _seal->SetActive(true);
}
