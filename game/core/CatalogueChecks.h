// CatalogueChecks: load-time checks of the catalogue content. Each logs an error naming the
// asset that breaks a rule of its catalogue; loading goes on as the catalogue defines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CharacterSoundSO;
class DecorItemSO;

namespace CatalogueChecks {

// A folder matched to items by position must hold one sprite per item (or none at all).
void CheckSpriteCount(std::string_view folder, std::size_t sprites, std::size_t items);
// EventShowItem is "Permanent" or the name of a seasonal event.
void CheckEventShowItem(const DecorItemSO& item);
// The first sprinkles of the display list are preselected: "Permanent", usable from level 1 and
// free (or "blink0", no sprinkles). sortPath names the display list in the message.
void CheckFirstSprinkles(std::string_view sortPath, const std::vector<DecorItemSO*>& items);
// Frames "<name>_<n>" run without gaps: one numbered above lastLoaded (up to maxFrame) means a
// gap. asset names the item's data asset in the message.
void CheckFrameGap(std::string_view asset, std::string_view folder, std::string_view name, int lastLoaded,
                   int maxFrame);
// A product's name never contains "_0" or "_99": frame names are tested for those parts.
void CheckProductName(std::string_view asset, std::string_view name);
// Every dish, product and fish whose eating sound is not Non has a clip for it; the count of
// assets without one.
int CheckEatSounds(const CharacterSoundSO& sounds);
// Loads every cooking item, dish and product through its catalogue so that the checks above run.
void LoadAllCatalogues();

}  // namespace CatalogueChecks
