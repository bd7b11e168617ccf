/*
 * Counts progress for a part-time job mission by listening to published events. Init lets the base
 * class accept the mission, reads its type and subscribes only to the topics that type needs; the
 * handlers then judge each event and call IncreaseProgress.
 */
#include "game/progression/PartimeJobMissionHandle.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ObserverTopic.h"
#include "game/progression/CustomerJobParttime.h"
#include "game/ui/UIManager.h"

bool PartimeJobMissionHandle::Init(AssignedMission* mission) {
  if (!BaseMissionHandle::Init(mission)) return false;
  if (!ReadMissionType(missionType, "MissionType is invalid!", true)) return false;
  if (missionType == MissionType::Selling) {
    Subscribe(ObserverTopic::OnSellingTea, &PartimeJobMissionHandle::OnSellingTea);
    return true;
  }
  // The customer is drawn only while Params is empty, so a mission that already has one keeps it.
  // With no customers the index is 0 and Range is not asked for an empty span.
  if (_Mission->Params.empty()) {
    UIManager* ui = UIManager::Instance();
    CustomerJobParttime* customers = ui ? ui->Get<CustomerJobParttime>() : nullptr;
    const int count = customers ? customers->CountCustomer() : 0;
    _Mission->Params = {std::to_string(count > 0 ? engine::Random::Range(0, count) : 0)};
  }
  Subscribe(ObserverTopic::OnSellingTea, &PartimeJobMissionHandle::OnSellingTea);
  Subscribe(ObserverTopic::OnSellingComplete, &PartimeJobMissionHandle::OnSellingComplete);
  return true;
}

void PartimeJobMissionHandle::OnSellingTea(const std::any& data) {
  // The pointer form of any_cast gives null for another payload type instead of throwing.
  const auto* cup = std::any_cast<std::pair<int, bool>>(&data);
  if (!cup || !cup->second) return;
  if (missionType == MissionType::Selling) {
    IncreaseProgress(1);
    return;
  }
  if (Param("target") != "one" || _Mission->Params.empty()) return;
  try {
    // With Params holding "3", only an exact cup for customer 3 counts. Text that is no number
    // makes stoi throw, which ends as a warning.
    if (std::stoi(_Mission->Params.front()) == cup->first) IncreaseProgress(1);
  } catch (const std::exception&) {
    engine::Log::Warning("PartimeJobMissionHandle: the target customer '{}' is no number", _Mission->Params.front());
  }
}

void PartimeJobMissionHandle::OnSellingComplete(const std::any&) {
  if (missionType == MissionType::Satisfaction && Param("target") == "all") IncreaseProgress(1);
}
