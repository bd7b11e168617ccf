/*
 * Feeds coin pickups into mission progress. Awake restores the day's coin count, Init subscribes
 * to the coin topic while the mission is still open, and OnCollectCoin adds each amount both to
 * _coinCollected and to the progress kept by the base class.
 */
#include "game/progression/OtherMissionHandle.h"

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "game/core/LocalDateText.h"
#include "game/core/ObserverTopic.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/ui/UIManager.h"

void OtherMissionHandle::Awake() {
  const std::string today = LocalDateText::Write(engine::DateTime::Today());
  const std::string text = engine::Preferences::GetString(DAY_COLLECT_COIN_KEY, today + "#0");
  const std::size_t hash = text.find('#');
  // Without a '#', substr gets npos and takes the whole text; the next test then rejects it even
  // if it reads as a date.
  const auto date = LocalDateText::Read(text.substr(0, hash));
  if (hash == std::string::npos || !date || date->Date() != engine::DateTime::Today()) {
    engine::Preferences::SetString(DAY_COLLECT_COIN_KEY, today + "#0");
    _coinCollected = 0;
    return;
  }
  try {
    // stoi throws when no number can be read or it does not fit an int; both end in the count 0.
    _coinCollected = std::stoi(text.substr(hash + 1));
  } catch (const std::exception&) {
    engine::Log::Warning("OtherMissionHandle: the coin count of '{}' is unreadable; 0 is used", text);
    _coinCollected = 0;
  }
}

bool OtherMissionHandle::Init(AssignedMission* mission) {
  if (!BaseMissionHandle::Init(mission)) return false;
  if (!IsMissionComplete()) Subscribe(ObserverTopic::OnCollectCoin, &OtherMissionHandle::OnCollectCoin);
  return true;
}

void OtherMissionHandle::OnCollectCoin(const std::any& data) {
  // The pointer form of any_cast gives null for a payload that is not an int, so it is ignored
  // instead of throwing.
  const int* amount = std::any_cast<int>(&data);
  if (!amount) return;
  _coinCollected += *amount;
  IncreaseProgress(*amount);
}

void OtherMissionHandle::OnMissionComplete() {
  BaseMissionHandle::OnMissionComplete();
  UIManager* ui = UIManager::Instance();
  if (MissionNotifyCtrl* notices = ui ? ui->Get<MissionNotifyCtrl>() : nullptr) notices->ShowMissionComplete();
}
