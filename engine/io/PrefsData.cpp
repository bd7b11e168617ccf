/*
 * Converts preference entries between a key-ordered map and a JSON document with one section per
 * value kind. FromJson pairs each section with a reader, and a value its reader refuses is counted
 * and dropped without failing the load. ToJson writes the same layout for Dump to turn into text.
 */
#include "engine/io/PrefsData.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using json = nlohmann::json;

std::optional<PrefsData::Value> AsInt(const json& v) {
  if (v.is_number_integer()) {
    auto lo = static_cast<int64_t>(std::numeric_limits<int>::min());
    auto hi = static_cast<int64_t>(std::numeric_limits<int>::max());
    // Unsigned values are compared as uint64_t, since 18446744073709551615 read as int64_t would
    // become -1 and pass the range test.
    if (v.is_number_unsigned()) {
      if (v.get<uint64_t>() <= static_cast<uint64_t>(hi)) return v.get<int>();
      return std::nullopt;
    }
    auto n = v.get<int64_t>();
    if (n >= lo && n <= hi) return static_cast<int>(n);
  }
  return std::nullopt;
}

std::optional<PrefsData::Value> AsFloat(const json& v) {
  if (!v.is_number()) return std::nullopt;
  double d = v.get<double>();
  // Checked as double before narrowing: 1e39 is finite here but beyond float's range.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<PrefsData::Value> AsString(const json& v) {
  if (!v.is_string()) return std::nullopt;
  return v.get<std::string>();
}

}  // namespace

const PrefsData::Value* PrefsData::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

bool PrefsData::Erase(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

json PrefsData::ToJson() const {
  json doc = {{"int", json::object()}, {"float", json::object()}, {"string", json::object()}};
  for (const auto& [key, value] : entries_) {
    if (auto* i = std::get_if<int>(&value)) doc["int"][key] = *i;
    else if (auto* f = std::get_if<float>(&value); f && std::isfinite(*f)) doc["float"][key] = *f;
    else if (auto* s = std::get_if<std::string>(&value)) doc["string"][key] = *s;
  }
  return doc;
}

// The replace handler swaps invalid UTF-8 for U+FFFD, where the default would throw.
std::string PrefsData::Dump() const { return ToJson().dump(1, '\t', false, json::error_handler_t::replace); }

std::optional<PrefsData> PrefsData::FromJson(const json& doc, std::size_t* skipped) {
  if (!doc.is_object()) return std::nullopt;
  using Reader = std::optional<Value> (*)(const json&);
  const std::pair<const char*, Reader> sections[] = {{"int", AsInt}, {"float", AsFloat}, {"string", AsString}};
  PrefsData data;
  std::size_t bad = 0;
  for (const auto& [name, read] : sections) {
    auto it = doc.find(name);
    if (it == doc.end()) continue;
    // A missing section is accepted, but one that isn't an object rejects the whole document.
    if (!it->is_object()) return std::nullopt;
    for (const auto& [key, v] : it->items()) {
      // A key in two sections takes the later one's value, string over float over int.
      if (auto value = read(v)) data.entries_[key] = std::move(*value);
      else ++bad;
    }
  }
  if (skipped) *skipped = bad;
  return data;
}

}  // namespace engine
