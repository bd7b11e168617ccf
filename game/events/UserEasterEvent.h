// UserEasterEvent: the player's saved Easter record — coupons, hearts, the day of the last start
// during the event and the eggs held, in the order obtained.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/events/UserEasterEgg.h"

struct UserEasterEvent {
  int Coupon = 0;
  int Heart = 0;
  std::string LastLogin;  // local midnight of that day, as ISO 8601 UTC
  std::vector<UserEasterEgg> Eggs;

  // The record in a document, or nothing when the document does not have its shape.
  static std::optional<UserEasterEvent> FromJson(const nlohmann::json& doc);
  // The record in a text, or nothing when it is not JSON of the record's shape.
  static std::optional<UserEasterEvent> Parse(const std::string& text);

  bool operator==(const UserEasterEvent&) const = default;
};

void to_json(nlohmann::json& j, const UserEasterEvent& record);
// Absent members keep their defaults, a null egg list reads as empty; members of the wrong kind throw.
void from_json(const nlohmann::json& j, UserEasterEvent& record);
