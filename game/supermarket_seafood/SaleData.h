// SaleData: the sale shelf's selection kept in "sale-data.json": the products of the sale slots
// and the combo lists of the stands, by asset name, and the local day it was drawn on,
// "yyyy/MM/dd". Written compact with its members in that order; read leniently: a day written
// with another separator is accepted, and a record or day that cannot be read is no selection.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/DateTime.h"

struct SaleData {
  static constexpr const char* FileName = "sale-data.json";

  std::vector<std::string> SaleItems;
  std::vector<std::string> SaleCombos;
  std::string DayStartSale;

  nlohmann::ordered_json ToJson() const;
  // The record of a document; nullopt when a member is missing or of another kind.
  static std::optional<SaleData> FromJson(const nlohmann::json& doc);

  // "yyyy/MM/dd" of a day.
  static std::string FormatDay(const engine::DateTime& day);
  // Year, month and day as three digit groups between single non-digit separators, a real
  // calendar day; nullopt otherwise.
  static std::optional<engine::DateTime> ParseDay(const std::string& text);
  // A stored asset name must be a plain name: no folder separators, no parent steps.
  static bool IsPlainName(const std::string& name);
};
