// LoginEvent: an event login calendar's saved progress. "LastClaimedDate" is the local day of
// the last claim, written as that day's midnight in universal time ("2026-04-04T17:00:00.0000000Z")
// and read leniently (any ISO 8601 form, or "M/d/yyyy[ H:mm[:ss]]"), so a text written under
// another locale or by hand still names its day. Reading never throws on content: a field of the
// wrong kind or a document that is not an object makes the record unreadable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/text/DateTime.h"

struct LoginEvent {
  std::string LoginName;
  std::optional<std::string> LastClaimedDate;  // none before the first claim
  int Process = 0;                             // days claimed so far, never negative

  static std::string DayText(const engine::DateTime& localDay);  // the day's midnight, as stored
  // The instant (UTC) a stored day text names; none when it cannot be read.
  static std::optional<engine::DateTime> ReadDay(std::string_view text);
  // The record of a document, or none when it is not a record.
  static std::optional<LoginEvent> FromJson(const nlohmann::json& doc);

  bool operator==(const LoginEvent&) const = default;
};

void to_json(nlohmann::json& j, const LoginEvent& record);
// Throws nlohmann::json::type_error for a document that FromJson refuses.
void from_json(const nlohmann::json& j, LoginEvent& record);
