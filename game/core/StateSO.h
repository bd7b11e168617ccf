// StateSO: a state's design data: its name, the states it may hand over to, and text
// parameters read as JSON into a record.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"

class StateSO : public engine::Asset {
 public:
  std::string StateName;
  std::vector<std::string> CrossStates;  // asset paths of other states
  std::vector<std::string> NextStates;
  std::vector<std::pair<std::string, std::string>> Parameters;  // editor order

  // The parameter's text read as a JSON object into T; T's defaults when it is absent.
  template <class T>
  T GetParameter(const std::string& key) const {
    T value{};
    for (const auto& [k, text] : Parameters) {
      if (k != key) continue;
      if (text.empty()) return value;
      from_json(nlohmann::json::parse(text), value);
      return value;
    }
    return value;
  }
};

void from_json(const nlohmann::json& j, StateSO& s);
