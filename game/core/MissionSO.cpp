/*
 * Loads mission assets from JSON and takes each mission's ID from its asset name.
 */
#include "game/core/MissionSO.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/core/FieldsAsset.h"

void MissionSO::ReadID(const std::string& assetName) {
  int id = 0;
  const char* end = assetName.data() + assetName.size();
  auto [ptr, ec] = std::from_chars(assetName.data(), end, id);
  // The whole name must be a number that fits an int: "12" gives 12, while "12a" stops before the
  // end and gives 0. The asset still loads with that 0.
  if (assetName.empty() || ec != std::errc() || ptr != end) {
    engine::Log::Error("Mission ID is invalid!");
    ID = 0;
    return;
  }
  ID = id;
}

void RegisterMissionAssets() {
  engine::Resources::RegisterKind(typeid(MissionSO), {".json"},
                                  [](const engine::AssetSource& source) -> std::unique_ptr<engine::Asset> {
                                    auto doc = engine::Resources::ReadJson(source.path);
                                    if (!doc) return nullptr;
                                    auto mission = std::make_unique<MissionSO>();
                                    engine::LoadFields(*mission, *doc, source.path);
                                    // Runs after LoadFields, so the ID from the name is the one
                                    // that stays.
                                    mission->ReadID(source.name);
                                    return mission;
                                  });
  RegisterFieldsAsset<FixedDailyMissionSO>();
}
