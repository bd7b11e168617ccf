/*
 * Converts the sale selection to and from JSON and its day to and from text. Reading is all or
 * nothing: one bad member rejects the whole record, so a caller never gets a half-filled
 * selection.
 */
#include "game/supermarket_seafood/SaleData.h"

#include <cctype>
#include <fmt/format.h>

nlohmann::ordered_json SaleData::ToJson() const {
  nlohmann::ordered_json doc;
  doc["SaleItems"] = SaleItems;
  doc["SaleCombos"] = SaleCombos;
  doc["DayStartSale"] = DayStartSale;
  return doc;
}

std::optional<SaleData> SaleData::FromJson(const nlohmann::json& doc) {
  if (!doc.is_object()) return std::nullopt;
  // May leave some names in the list when it fails, which does no harm because the record is then
  // dropped.
  auto strings = [&](const char* key, std::vector<std::string>& out) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) return false;
    for (const auto& v : *it) {
      if (!v.is_string()) return false;
      out.push_back(v.get<std::string>());
    }
    return true;
  };
  SaleData data;
  if (!strings("SaleItems", data.SaleItems) || !strings("SaleCombos", data.SaleCombos)) return std::nullopt;
  auto day = doc.find("DayStartSale");
  if (day == doc.end() || !day->is_string()) return std::nullopt;
  data.DayStartSale = day->get<std::string>();
  return data;
}

std::string SaleData::FormatDay(const engine::DateTime& day) {
  return fmt::format("{:04}/{:02}/{:02}", day.Year(), day.Month(), day.Day());
}

// Zero padding is optional and the separators may differ: "2024-3/07" gives 2024, 3 and 7. A short
// year is taken literally, so "24/3/7" is the year 24.
std::optional<engine::DateTime> SaleData::ParseDay(const std::string& text) {
  int parts[3] = {0, 0, 0};
  const int maxDigits[3] = {4, 2, 2};
  std::size_t i = 0;
  for (int p = 0; p < 3; ++p) {
    if (p > 0) {
      if (i >= text.size() || std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
      ++i;  // one separator of any kind
    }
    int digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      // The digit limit also keeps the number far from overflowing an int.
      if (++digits > maxDigits[p]) return std::nullopt;
      parts[p] = parts[p] * 10 + (text[i] - '0');
      ++i;
    }
    if (digits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  const int year = parts[0], month = parts[1], dayOfMonth = parts[2];
  // The month is checked before DaysInMonth uses it; 2023/02/29 fails on the day.
  if (year < 1 || month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > engine::DateTime::DaysInMonth(year, month))
    return std::nullopt;
  return engine::DateTime(year, month, dayOfMonth, engine::DateTimeKind::Local);
}

bool SaleData::IsPlainName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}
