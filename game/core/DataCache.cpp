/*
 * Keeps the values passed between screens in one run-local struct. Accessors return references
 * into it, so assigning through one changes what later callers read.
 */
#include "game/core/DataCache.h"

#include "engine/core/RunLocal.h"

namespace {
struct Values {
  ViewerRequest requestInfo;
  // Starts with no dish and no items, so readers must handle a null first member.
  DataCache::LiveItemPair liveItem{nullptr, {}};
  GamePlayMode gameMode = GamePlayMode::Jelly;
  bool isLevelUp = false;
  std::string specialMode;
  std::string bonusEgg;
  int countFailLevel = 0;
};
Values& V() { return engine::RunLocal<Values>(); }
}  // namespace

ViewerRequest& DataCache::RequestInfo() { return V().requestInfo; }
DataCache::LiveItemPair& DataCache::LiveItem() { return V().liveItem; }
GamePlayMode& DataCache::GameMode() { return V().gameMode; }
bool& DataCache::IsLevelUp() { return V().isLevelUp; }
std::string& DataCache::SpecialMode() { return V().specialMode; }
std::string& DataCache::BonusEgg() { return V().bonusEgg; }
int& DataCache::CountFailLevel() { return V().countFailLevel; }
