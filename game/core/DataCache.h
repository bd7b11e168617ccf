// DataCache: the values one screen hands to the next (the dish going live, the mode being played,
// the viewer's request…), kept for the run and never saved. Read and write them in place:
// DataCache::IsLevelUp() = true.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/DecorItemSO.h"
#include "game/core/GamePlayMode.h"
#include "game/core/MukbangItemSO.h"
#include "game/core/ViewerRequest.h"

class DataCache {
 public:
  using LiveItemPair = std::pair<MukbangItemSO*, std::vector<DecorItemSO*>>;

  static ViewerRequest& RequestInfo();
  static LiveItemPair& LiveItem();  // the dish going live (none for gelato and hamburger) and its items
  static ::GamePlayMode& GameMode();
  static bool& IsLevelUp();
  static std::string& SpecialMode();  // a GamePlayMode name asked for by the cheat panel, or empty
  static std::string& BonusEgg();
  static int& CountFailLevel();  // nothing raises it: reported as 0
};
