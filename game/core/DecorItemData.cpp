/*
 * Builds and keeps, for each kind asked for, the list of catalogue items with their sprites
 * attached. On a miss GetDecorItemByType calls LoadKind, which reads items, icons and pictures,
 * writes the sprites into the item assets and applies the sort asset if there is one.
 * GetSortedItems and GetDecorItemsByLevel go through GetDecorItemByType first, so their items have
 * had the same pass. The lists live in run-local state until Clear.
 */
#include "game/core/DecorItemData.h"

#include <map>
#include <memory>

#include "engine/core/RunLocal.h"
#include "engine/io/Resources.h"
#include "game/core/CatalogueChecks.h"
#include "game/core/PathUtils.h"

namespace {

using Items = std::vector<DecorItemSO*>;
using Sprites = std::vector<engine::Sprite*>;

struct Cache {
  // Each list has its own heap allocation, so a reference handed out stays valid while other kinds
  // are added.
  std::map<DecorType, std::unique_ptr<Items>> decorItems;
};

engine::Sprite* FindByName(const Sprites& sprites, const std::string& name) {
  for (engine::Sprite* s : sprites)
    if (s->name() == name) return s;
  return nullptr;
}

// A folder with fewer sprites than items leaves the surplus items with nullptr.
engine::Sprite* AtPosition(const Sprites& sprites, std::size_t i) { return i < sprites.size() ? sprites[i] : nullptr; }

bool IconsByPosition(DecorType type) { return type != DecorType::Hamburger_Sauce; }
// Buns and gelato toppings keep numbered frames beside their pictures, so those are found by name.
bool PicturesByPosition(DecorType type) {
  return type != DecorType::Hamburger_Sauce && type != DecorType::Hamburger_CrustDown &&
         type != DecorType::Hamburger_CrustUp && type != DecorType::GelatoTopping;
}

// Sauces look up their icon by name, so an item "x" takes the sprite "x-bottle"; other kinds take
// the sprite at the item's own index.
engine::Sprite* IconRule(DecorType type, const Sprites& icons, const DecorItemSO& item, std::size_t i) {
  if (icons.empty()) return nullptr;
  if (type == DecorType::Hamburger_Sauce) return FindByName(icons, item.name() + "-bottle");
  return AtPosition(icons, i);
}

engine::Sprite* PictureRule(DecorType type, const Sprites& pictures, const DecorItemSO& item, std::size_t i) {
  if (type == DecorType::Hamburger_CrustDown || type == DecorType::Hamburger_CrustUp)
    return FindByName(pictures, item.name() + "_1");
  if (type == DecorType::Hamburger_Sauce || type == DecorType::GelatoTopping) return FindByName(pictures, item.name());
  return AtPosition(pictures, i);
}

std::unique_ptr<Items> LoadKind(DecorType type) {
  const std::string folder = DecorFolder(type);
  const std::string iconFolder = PathUtils::DecorIcon + folder;
  const std::string pictureFolder = PathUtils::DecorIMG + folder;
  Items items = engine::Resources::LoadAll<DecorItemSO>(PathUtils::DecorItem + folder);
  Sprites icons = engine::Resources::LoadAll<engine::Sprite>(iconFolder);
  Sprites pictures = engine::Resources::LoadAll<engine::Sprite>(pictureFolder);
  if (IconsByPosition(type)) CatalogueChecks::CheckSpriteCount(iconFolder, icons.size(), items.size());
  if (PicturesByPosition(type)) CatalogueChecks::CheckSpriteCount(pictureFolder, pictures.size(), items.size());

  // Positions refer to the load order, so sprites must be assigned before the sort asset reorders
  // anything.
  for (std::size_t i = 0; i < items.size(); ++i) {
    DecorItemSO& item = *items[i];
    CatalogueChecks::CheckEventShowItem(item);
    item.Icon = IconRule(type, icons, item, i);
    // With no pictures ItemIMG is left as it was, and the icon fallback below is skipped too.
    if (pictures.empty()) continue;
    item.ItemIMG = PictureRule(type, pictures, item, i);
    if (!item.Icon) item.Icon = item.ItemIMG;
  }
  if (auto* sort = engine::Resources::Load<SortOrder>(PathUtils::SortOrder + folder)) {
    // Only listed items make it into the result: an item absent from the sort asset gets its
    // sprites but is not in the kind's list.
    auto sorted = std::make_unique<Items>();
    for (DecorItemSO* item : sort->Items)
      if (item) sorted->push_back(item);  // an unresolved entry was already reported by the loader
    if (type == DecorType::Topping2) CatalogueChecks::CheckFirstSprinkles(sort->path(), sort->Items);
    return sorted;
  }
  return std::make_unique<Items>(std::move(items));
}

}  // namespace

const std::vector<DecorItemSO*>& DecorItemData::GetDecorItemByType(DecorType type) {
  auto& cache = engine::RunLocal<Cache>().decorItems;
  auto it = cache.find(type);
  if (it == cache.end()) it = cache.emplace(type, LoadKind(type)).first;
  return *it->second;
}

const std::vector<DecorItemSO*>* DecorItemData::GetSortedItems(DecorType type) {
  GetDecorItemByType(type);  // gives the kind's items their icons and pictures
  // This path uses the member name with its underscore (Hamburger_Sauce), while LoadKind uses the
  // folder form (Hamburger/Sauce). The list is returned unfiltered, so it can hold the null
  // entries that LoadKind drops.
  auto* sort = engine::Resources::Load<SortOrder>(PathUtils::SortOrder + DecorTypeName(type));
  return sort ? &sort->Items : nullptr;
}

// The first call loads every kind not yet cached.
std::vector<DecorItemSO*> DecorItemData::GetDecorItemsByLevel(int level) {
  std::vector<DecorItemSO*> out;
  for (DecorType type : kAllDecorTypes)
    for (DecorItemSO* item : GetDecorItemByType(type))
      if (item && item->LevelRequire == level) out.push_back(item);
  return out;
}

// Destroys the lists, so references from GetDecorItemByType must not be used afterwards; the next
// request loads the kind again.
void DecorItemData::Clear() { engine::RunLocal<Cache>().decorItems.clear(); }
