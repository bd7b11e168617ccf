// SupermarketItemData: the product catalogue. A product is loaded on its first request with its
// frames (box "_0", "_1"…"_N", last "_99"), reversed, and its spoonful sprite; also the product
// lists by attribute, the blind-box prizes, the sale and combo lists and two fixed name sets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/MukbangItemSO.h"

class SupermarketItemData {
 public:
  static constexpr const char* BlindBoxType = "BlindBox";

  // The product of that asset name (exact); nullptr, logged, when there is no such asset.
  static SupermarketItemSO* GetItem(const std::string& name);
  // Has the products' frame descriptors read ahead on a worker, for the shelves' first showing.
  static void PrefetchFrames();
  // "SO/ItemExtend/Type/" + type, cached once found; nullptr (asked again later) when missing.
  static SupermarketItemListSO* GetItemsByType(const std::string& type);
  static bool IsType(const std::string& type, const SupermarketItemSO& item);
  // The first attribute, among the lists cached so far, that lists the item.
  static std::optional<std::string> GetTypeOfItem(const SupermarketItemSO& item);
  // "SO/SupermarketItemList/BlindboxItems", cached once found.
  static SupermarketItemListSO* GetItemBlindbox();
  // From the cached blind-box list only: false until GetItemBlindbox has loaded it.
  static bool IsItemBlindBox(const SupermarketItemSO& item);
  static bool IsLuckyDessertItem(const SupermarketItemSO& item);  // exact names, case-sensitive
  static bool IsPinetreeItem(const SupermarketItemSO& item);
  // "SO/SupermarketItemList/" + path, not cached.
  static SupermarketItemListSO* GetListItemSo(const std::string& path);
  // Every list under "SO/SupermarketItemList/" + path, not cached.
  static std::vector<SupermarketItemListSO*> GetListItems(const std::string& path);
  // A private copy of a product, its frames shared and its parameters copied, owned by the run
  // (a pick keeps one, a few hundred bytes).
  static SupermarketItemSO* Copy(const SupermarketItemSO& item);
  static void ClearData();  // forgets the products; the list caches and copies stay
};
