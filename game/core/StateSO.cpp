/*
 * Fills a state from JSON with empty values for absent keys, clearing old parameters first and
 * skipping parameter entries that aren't objects, so the rest keep their order.
 */
#include "game/core/StateSO.h"

void from_json(const nlohmann::json& j, StateSO& s) {
  s.StateName = j.value("StateName", std::string());
  s.CrossStates = j.value("CrossStates", std::vector<std::string>{});
  s.NextStates = j.value("NextStates", std::vector<std::string>{});
  s.Parameters.clear();
  if (auto it = j.find("Parameters"); it != j.end() && it->is_array()) {
    for (const auto& entry : *it) {
      if (entry.is_object())
        s.Parameters.emplace_back(entry.value("key", std::string()), entry.value("value", std::string()));
    }
  }
}
