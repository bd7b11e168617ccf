/*
 * Checks catalogue content and logs an error for what breaks a rule, without stopping the load.
 * The single checks are given data that is already loaded, while CheckEatSounds loads the dishes,
 * products and fish itself and counts those lacking a clip. LoadAllCatalogues requests entries
 * from each catalogue by type or by indexed name and drops the results, because the loading itself
 * is the purpose.
 */
#include "game/core/CatalogueChecks.h"

#include <climits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/AssetIndex.h"
#include "engine/io/Resources.h"
#include "game/core/CharacterSoundSO.h"
#include "game/core/DecorItemData.h"
#include "game/core/FishSO.h"
#include "game/core/HolidayEventType.h"
#include "game/core/MukbangItemData.h"
#include "game/core/PathUtils.h"
#include "game/core/SupermarketItemData.h"

namespace {

// The frame number of a sprite "<name>_<n>" (decimal, no leading zeros), names folded.
std::optional<int> FrameNumber(const std::string& spriteName, const std::string& prefix) {
  // The prefix must already be folded and end in the underscore. With "cake_", the name "cake_12"
  // gives 12, while "cake_" and "cake_07" give nothing.
  std::string folded = engine::AssetIndex::Fold(spriteName);
  if (folded.size() <= prefix.size() || folded.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::string digits = folded.substr(prefix.size());
  // Nine digits at most keeps the number within a 32-bit int, so stoi cannot overflow. A lone "0"
  // is accepted as frame zero.
  if (digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoi(digits);
}

template <class T>
int CheckSounds(const CharacterSoundSO& sounds, const char* folder) {
  int missing = 0;
  for (const T* dish : engine::Resources::LoadAll<T>(folder)) {
    // A dish set to Non needs no clip, so it is not counted as missing.
    if (dish->EatSound == SoundType::Non || sounds.GetEatSound(dish->EatSound)) continue;
    engine::Log::Error("'{}' eats with sound {}, which has no clip in '{}'", dish->path(),
                       engine::EnumToName(dish->EatSound), sounds.path());
    ++missing;
  }
  return missing;
}

}  // namespace

namespace CatalogueChecks {

void CheckSpriteCount(std::string_view folder, std::size_t sprites, std::size_t items) {
  // An empty folder passes; for example, 0 or 12 sprites suit 12 items, but 11 or 13 are reported.
  if (sprites == 0 || sprites == items) return;
  engine::Log::Error("'{}' holds {} sprites for {} items; each item needs the sprite at its position", folder, sprites,
                     items);
}

void CheckEventShowItem(const DecorItemSO& item) {
  if (item.EventShowItem == DecorItemSO::PERMANENT || ParseHolidayEventType(item.EventShowItem)) return;
  engine::Log::Error("'{}' is shown in the unknown event '{}'", item.path(), item.EventShowItem);
}

void CheckFirstSprinkles(std::string_view sortPath, const std::vector<DecorItemSO*>& items) {
  // The empty test must come first, as items[0] does not exist in an empty list. A null first
  // entry is reported the same way.
  if (items.empty() || !items[0]) {
    engine::Log::Error("'{}' lists no sprinkles to preselect", sortPath);
    return;
  }
  const DecorItemSO& first = *items[0];
  // All three conditions must hold; the name "blink0" replaces only the need to be free, not the
  // event or level rule.
  const bool usable = first.EventShowItem == DecorItemSO::PERMANENT && first.LevelRequire <= 1 &&
                      (first.UnlockType == UnlockType::Free || first.name() == "blink0");
  if (!usable)
    engine::Log::Error(
        "'{}' starts with '{}', which is preselected: it must be Permanent, free (or blink0) and "
        "usable from level 1",
        sortPath, first.path());
}

void CheckFrameGap(std::string_view asset, std::string_view folder, std::string_view name, int lastLoaded,
                   int maxFrame) {
  const std::string prefix = engine::AssetIndex::Fold(name) + "_";
  for (const engine::AssetSource* source : engine::Resources::Index().Under(folder, prefix)) {
    std::optional<int> n = FrameNumber(source->name, prefix);
    // With lastLoaded 3 and maxFrame 10, an existing frame 5 is reported as following missing
    // frame 4. Frames up to 3 and above 10 are ignored, and each later frame found logs its own
    // error.
    if (!n || *n <= lastLoaded || *n > maxFrame) continue;
    engine::Log::Error("'{}' has frame '{}' after the missing frame {}: frames must have no gaps", asset, source->path,
                       lastLoaded + 1);
  }
}

void CheckProductName(std::string_view asset, std::string_view name) {
  // The parts are matched anywhere in the name, so "egg_01" is rejected as well as "egg_0".
  if (name.find("_0") == std::string_view::npos && name.find("_99") == std::string_view::npos) return;
  engine::Log::Error("'{}': a product name must not contain \"_0\" or \"_99\"", asset);
}

int CheckEatSounds(const CharacterSoundSO& sounds) {
  return CheckSounds<MukbangItemSO>(sounds, "SO/MukbangItem") +
         CheckSounds<SupermarketItemSO>(sounds, "SO/SupermarketItem") + CheckSounds<FishSO>(sounds, "SO/Fish");
}

void LoadAllCatalogues() {
  for (DecorType type : kAllDecorTypes) DecorItemData::GetDecorItemByType(type);
  for (const engine::AssetSource* dish : engine::Resources::Index().Under(PathUtils::MukbangItemSO))
    MukbangItemData::GetItem(dish->name);
  for (const engine::AssetSource* product : engine::Resources::Index().Under(PathUtils::SupermarketItemSO))
    SupermarketItemData::GetItem(product->name);
}

}  // namespace CatalogueChecks
