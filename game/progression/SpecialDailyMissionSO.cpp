/*
 * Picks the mission set for the current day by parsing the date text of each entry in list order.
 */
#include "game/progression/SpecialDailyMissionSO.h"

const SpecialDailyMission* SpecialDailyMissionSO::GetSpecialDailyMissionToday() const {
  const engine::DateTime today = engine::DateTime::Today();
  for (const SpecialDailyMission& entry : Missions) {
    auto date = TryParseDate(entry.DateTime);
    // Text that fits no format is skipped, and a time of day in it is dropped before comparing.
    if (date && date->Date() == today) return &entry;
  }
  return nullptr;
}

std::optional<engine::DateTime> SpecialDailyMissionSO::TryParseDate(std::string_view text) {
  return engine::DateTime::TryParseExact(
      text, {"yyyy-MM-dd", "dd/MM/yyyy", "M/d/yyyy", "MM/dd/yyyy", "dddd, MMMM d, yyyy", "yyyy-MM-ddTHH:mm:ss"});
}
