/*
 * Loads dish assets by name, attaches their numbered frame sprites and keeps the finished dishes
 * in a list that is searched before anything is loaded. The mold-and-color overload only builds a
 * name and then takes the same path.
 */
#include "game/core/MukbangItemData.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/io/Resources.h"
#include "game/core/CatalogueChecks.h"
#include "game/core/PathUtils.h"

namespace {

struct Cache {
  std::vector<MukbangItemSO*> items;
};

engine::Sprite* Frame(const char* folder, const std::string& name, int n) {
  return engine::Resources::Load<engine::Sprite>(fmt::format("{0}{1}_{2}", folder, name, n));
}

}  // namespace

MukbangItemSO* MukbangItemData::GetItem(const std::string& name) {
  auto& items = engine::RunLocal<Cache>().items;
  for (MukbangItemSO* item : items)
    if (item->name() == name) return item;

  auto* item = engine::Resources::Load<MukbangItemSO>(PathUtils::MukbangItemSO + name);
  if (!item) {
    engine::Log::Info("Can't find item: " + name);
    return nullptr;
  }
  // Asset names match case-insensitively: a request spelled differently finds the same asset.
  if (std::find(items.begin(), items.end(), item) != items.end()) return item;

  // Steps is also one of the asset's own fields, so it is emptied first and holds only the frames
  // found here.
  item->Steps.clear();
  int n = 1;
  // Loading stops at the first missing frame: with _1, _2 and _3 present, n ends at 4 and the
  // check below gets 3 as the last frame found.
  for (; engine::Sprite* frame = Frame(PathUtils::MukbangItem, name, n); ++n) item->Steps.push_back(frame);
  CatalogueChecks::CheckFrameGap(item->path(), PathUtils::MukbangItem, name, n - 1, INT_MAX);
  // Frames _1, _2, _3 become _3, _2, _1, which puts the first frame at the back.
  std::reverse(item->Steps.begin(), item->Steps.end());
  items.push_back(item);
  return item;
}

MukbangItemSO* MukbangItemData::GetItem(const DecorItemSO& mold, const DecorItemSO& color) {
  return GetItem(mold.name() + "-" + color.name());
}

std::vector<engine::Sprite*> MukbangItemData::GetHamburgerSteps(DecorType, const std::string&) { return {}; }

// Only the list is emptied; the next request for a dish loads it and fills its Steps again.
void MukbangItemData::ClearData() { engine::RunLocal<Cache>().items.clear(); }
