/*
 * Looks up products and product lists by name and remembers what it has found in one cache per
 * run. A product request searches the cache first; on a miss the asset is loaded, its frames and
 * spoonful sprite are attached, and only then is it remembered. Lists by type and the blind-box
 * list are cached as well, while the other lists are loaded on each call. Some queries read only
 * the cache, so their answers depend on what was requested earlier.
 */
#include "game/core/SupermarketItemData.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/io/Resources.h"
#include "game/core/CatalogueChecks.h"
#include "game/core/PathUtils.h"

namespace {

constexpr const char* kTypeFolder = "SO/ItemExtend/Type/";
constexpr const char* kListFolder = "SO/SupermarketItemList/";
constexpr std::array<std::string_view, 3> kLuckyDesserts = {"dorayaki", "macaron", "mochi"};
constexpr std::array<std::string_view, 5> kPinetreeItems = {"xmas-candy1", "xmas-candy2", "xmas-candy3",
                                                            "xmas-icecream1", "xmas-icecream2"};
constexpr int kLastFrame = 99;

// Products and lists are held as plain pointers to loaded assets; only the copies are owned here.
struct Cache {
  std::vector<SupermarketItemSO*> items;
  std::deque<std::unique_ptr<SupermarketItemSO>> copies;
  engine::OrderedMap<std::string, SupermarketItemListSO*> extendType;
  engine::OrderedMap<std::string, SupermarketItemListSO*> types;
};

Cache& Data() { return engine::RunLocal<Cache>(); }

engine::Sprite* Frame(const std::string& name, int n) {
  return engine::Resources::Load<engine::Sprite>(fmt::format("{0}{1}_{2}", PathUtils::SupermarketItem, name, n));
}

void LoadFrames(SupermarketItemSO& item, const std::string& name) {
  item.Steps.clear();
  if (engine::Sprite* box = Frame(name, 0)) item.Steps.push_back(box);
  // The numbered frames end at the first missing one. With _1 to _4 present the loop stops at n =
  // 5, so 4 is passed on as the last frame found.
  int n = 1;
  for (; engine::Sprite* frame = Frame(name, n); ++n) item.Steps.push_back(frame);
  CatalogueChecks::CheckFrameGap(item.path(), PathUtils::SupermarketItem, name, n - 1, kLastFrame - 1);
  if (engine::Sprite* last = Frame(name, kLastFrame)) item.Steps.push_back(last);
  // Frames _0, _1, _2 and _99 end up as _99, _2, _1, _0, so the last element is the box when there
  // is one.
  std::reverse(item.Steps.begin(), item.Steps.end());
}

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

SupermarketItemSO* SupermarketItemData::GetItem(const std::string& name) {
  auto& items = Data().items;
  // The cached name is compared exactly, so a request in another letter case goes on to the load
  // below and is matched there by pointer.
  for (SupermarketItemSO* item : items)
    if (item->name() == name) return item;

  auto* item = engine::Resources::Load<SupermarketItemSO>(PathUtils::SupermarketItemSO + name);
  if (!item) {
    engine::Log::Info("Can't find item: " + name);
    return nullptr;
  }
  // Asset names match case-insensitively: a request spelled differently finds the same asset.
  if (std::find(items.begin(), items.end(), item) != items.end()) return item;

  CatalogueChecks::CheckProductName(item->path(), item->name());
  LoadFrames(*item, name);
  item->SpoonfulOfFood = engine::Resources::Load<engine::Sprite>(PathUtils::SpoonfulOfFood + item->name());
  items.push_back(item);
  return item;
}

void SupermarketItemData::PrefetchFrames() { engine::Resources::PrefetchFolder(PathUtils::SupermarketItem); }

SupermarketItemListSO* SupermarketItemData::GetItemsByType(const std::string& type) {
  auto& cache = Data().extendType;
  SupermarketItemListSO* list = nullptr;
  if (cache.TryGetValue(type, list)) return list;
  list = engine::Resources::Load<SupermarketItemListSO>(kTypeFolder + type);
  if (list) cache.Add(type, list);
  return list;
}

bool SupermarketItemData::IsType(const std::string& type, const SupermarketItemSO& item) {
  // Loads the list if needed, unlike IsItemBlindBox, which only looks in the cache. A missing list
  // counts as no match.
  SupermarketItemListSO* list = GetItemsByType(type);
  return list && list->Contains(item.name());
}

std::optional<std::string> SupermarketItemData::GetTypeOfItem(const SupermarketItemSO& item) {
  // An item found in several cached lists gets the type that comes first in the map's order.
  for (const auto& [type, list] : Data().extendType)
    if (list->Contains(item.name())) return type;
  return std::nullopt;
}

SupermarketItemListSO* SupermarketItemData::GetItemBlindbox() {
  auto& cache = Data().types;
  SupermarketItemListSO* list = nullptr;
  if (cache.TryGetValue(BlindBoxType, list)) return list;
  // The folder is made a std::string first because two C strings can't be joined with +.
  list = engine::Resources::Load<SupermarketItemListSO>(std::string(kListFolder) + "BlindboxItems");
  if (list) cache.Add(BlindBoxType, list);
  return list;
}

bool SupermarketItemData::IsItemBlindBox(const SupermarketItemSO& item) {
  SupermarketItemListSO* list = nullptr;
  return Data().types.TryGetValue(BlindBoxType, list) && list->Contains(item.name());
}

bool SupermarketItemData::IsLuckyDessertItem(const SupermarketItemSO& item) {
  return Among(kLuckyDesserts, item.name());
}

bool SupermarketItemData::IsPinetreeItem(const SupermarketItemSO& item) { return Among(kPinetreeItems, item.name()); }

SupermarketItemListSO* SupermarketItemData::GetListItemSo(const std::string& path) {
  return engine::Resources::Load<SupermarketItemListSO>(kListFolder + path);
}

std::vector<SupermarketItemListSO*> SupermarketItemData::GetListItems(const std::string& path) {
  return engine::Resources::LoadAll<SupermarketItemListSO>(kListFolder + path);
}

SupermarketItemSO* SupermarketItemData::Copy(const SupermarketItemSO& item) {
  // Each copy has its own heap allocation, so the returned pointer stays valid as more copies are
  // added.
  return Data().copies.emplace_back(std::make_unique<SupermarketItemSO>(item)).get();
}

// Only the pointers are dropped. The next request for a product runs LoadFrames on it again, which
// is why that function empties Steps before filling it.
void SupermarketItemData::ClearData() { Data().items.clear(); }
