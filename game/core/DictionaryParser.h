// DictionaryParser: turns a text-valued parameter table into a typed record through JSON.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class DictionaryParser {
 public:
  using Table = std::vector<std::pair<std::string, std::string>>;  // in the table's order

  static bool IsNumber(const std::string& value);
  static bool IsBoolean(const std::string& value);
  // The JSON object text: numbers (as JSON numbers) and booleans unquoted, everything else quoted,
  // nothing escaped.
  static std::string ToJson(const Table& parameters);

  template <class T>
  static T Parse(const Table& parameters) {
    T result{};
    nlohmann::json j = nlohmann::json::parse(ToJson(parameters));
    from_json(j, result);
    return result;
  }
};
