// MukbangItemData: the dish catalogue. A dish is loaded on its first request with its bite
// frames "<name>_1", "_2", … (up to the first missing one), reversed, and kept for the run.
#pragma once

#include <string>
#include <vector>

#include "game/core/DecorItemSO.h"
#include "game/core/MukbangItemSO.h"

class MukbangItemData {
 public:
  // The dish of that asset name (exact); nullptr, logged, when there is no such asset.
  static MukbangItemSO* GetItem(const std::string& name);
  // The jelly dish made of a mold and a jelly water: "<mold>-<color>".
  static MukbangItemSO* GetItem(const DecorItemSO& mold, const DecorItemSO& color);
  // Always a new empty list.
  static std::vector<engine::Sprite*> GetHamburgerSteps(DecorType type, const std::string& name);
  static void ClearData();
};
