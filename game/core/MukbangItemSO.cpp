/*
 * Keeps text parameters on a product and works out its selling price from one of them; also
 * searches a product list by asset name.
 */
#include "game/core/MukbangItemSO.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/NumberParse.h"

void SupermarketItemSO::AddPram(const std::string& pramName, const std::string& value) { m_Prams[pramName] = value; }

bool SupermarketItemSO::ContainsPram(const std::string& pramName) const { return m_Prams.ContainsKey(pramName); }

bool SupermarketItemSO::TryGetPram(const std::string& pramName, std::string& value) const {
  return m_Prams.TryGetValue(pramName, value);
}

void SupermarketItemSO::RemovePram(const std::string& paramName) { m_Prams.Remove(paramName); }

std::string SupermarketItemSO::GetParam(const std::string& parName) const {
  std::string value;
  m_Prams.TryGetValue(parName, value);
  return value;
}

int SupermarketItemSO::GetPrice() const {
  const std::string sale = GetParam(SaleValueParam);
  if (sale.empty()) return Price;
  const std::optional<double> fraction = engine::NumberParse::TryParseDouble(sale);
  // NaN needs its own test, since it compares false with both bounds and would pass the range
  // check. The bounds themselves are valid: 0 takes nothing off and 1 makes the product free.
  if (!fraction || !std::isfinite(*fraction) || *fraction < 0.0 || *fraction > 1.0) {
    engine::Log::Error("Unreadable {} '{}' on {}: sold at full price", SaleValueParam, sale, name());
    return Price;
  }
  // Price 99 with a sale of 0.25 gives a discount of 24.75, cut to 24, so the result is 75.
  return Price - static_cast<int>(*fraction * static_cast<double>(Price));
}

bool SupermarketItemListSO::Contains(const std::string& itemName) const {
  // Null entries in the list are skipped.
  for (const SupermarketItemSO* item : Items)
    if (item && item->name() == itemName) return true;
  return false;
}
