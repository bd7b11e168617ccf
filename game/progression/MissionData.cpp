/*
 * Keeps mission definitions in a map held through RunLocal, which LoadData fills and the lookups
 * read, so a lookup made before LoadData finds nothing.
 */
#include "game/progression/MissionData.h"

#include <stdexcept>
#include <string>

#include "engine/core/RunLocal.h"
#include "engine/io/Resources.h"

namespace {
struct Table {
  std::map<int, MissionSO*> missions;
};
std::map<int, MissionSO*>& TableOf() { return engine::RunLocal<Table>().missions; }
}  // namespace

bool MissionData::LoadData() {
  auto& table = TableOf();
  for (MissionSO* mission : engine::Resources::LoadAll<MissionSO>(kPath)) {
    // emplace leaves an existing entry alone and reports false, so the first definition of an id
    // stays, along with those added before the throw.
    if (!table.emplace(mission->ID, mission).second)
      throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                  std::to_string(mission->ID));
  }
  return true;
}

MissionSO* MissionData::GetMission(int id) {
  auto& table = TableOf();
  auto it = table.find(id);
  return it == table.end() ? nullptr : it->second;
}

const std::map<int, MissionSO*>& MissionData::Missions() { return TableOf(); }
