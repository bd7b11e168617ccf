// PrefsData: the preference entries (int, float or string per key) and their saved form,
// {"int": {key: n}, "float": {key: x}, "string": {key: s}}.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class PrefsData {
 public:
  using Value = std::variant<int, float, std::string>;

  const Value* Find(std::string_view key) const;
  void Set(std::string key, Value value) { entries_[std::move(key)] = std::move(value); }
  bool Erase(std::string_view key);
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool operator==(const PrefsData&) const = default;

  nlohmann::json ToJson() const;
  std::string Dump() const;
  // The entries of a saved document; nullopt when it is not one. Entries of a wrong kind (a
  // fraction under "int", an int beyond 32 bits) are skipped and reported in skipped.
  static std::optional<PrefsData> FromJson(const nlohmann::json& doc, std::size_t* skipped = nullptr);

 private:
  std::map<std::string, Value, std::less<>> entries_;
};

}  // namespace engine
