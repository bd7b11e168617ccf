// SpecialDailyMissionSO: daily-mission sets tied to calendar dates, each with the tag shown for
// its day.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/text/DateTime.h"
#include "game/core/MissionSO.h"

struct SpecialDailyMission {
  std::string DateTime;  // one of the formats of TryParseDate
  std::string TagName;
  MissionList Mission;

  void Fields(engine::FieldVisitor& v) {
    v.Field("DateTime", DateTime);
    v.Field("TagName", TagName);
    v.Field("Mission", Mission);
  }
};

class SpecialDailyMissionSO : public engine::Asset {
 public:
  std::vector<SpecialDailyMission> Missions;

  void Fields(engine::FieldVisitor& v) { v.Field("Missions", Missions); }

  // The first entry whose date is today's local date; null when none.
  const SpecialDailyMission* GetSpecialDailyMissionToday() const;
  // Exact invariant parse against "yyyy-MM-dd", "dd/MM/yyyy", "M/d/yyyy", "MM/dd/yyyy",
  // "dddd, MMMM d, yyyy" and "yyyy-MM-ddTHH:mm:ss", in that order.
  static std::optional<engine::DateTime> TryParseDate(std::string_view text);
};
