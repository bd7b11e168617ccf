// UserEasterEgg: one egg the player holds: "rank|skin", when it was obtained (empty once hatched)
// and the nest that holds it.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

struct UserEasterEgg {
  std::string Egg;     // rank and skin joined by "|", e.g. "normal|egg2"
  std::string TakeAt;  // ISO 8601 UTC; empty (saved as null) once hatching is complete
  int NestIndex = -1;  // -1: no nest

  std::string GetRank() const;  // the text before the first "|", or the whole text
  std::string GetSkin() const;  // the text between the first and second "|", or the whole text
  bool IsHatchingSkipped() const { return TakeAt.empty(); }

  // Equal by egg text and obtained time; the nest takes no part.
  bool operator==(const UserEasterEgg& other) const { return Egg == other.Egg && TakeAt == other.TakeAt; }
};

void to_json(nlohmann::json& j, const UserEasterEgg& egg);
// Absent members keep their defaults; null texts read as empty; members of the wrong kind throw.
void from_json(const nlohmann::json& j, UserEasterEgg& egg);
