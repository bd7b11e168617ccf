/*
 * Loads the settings asset on first request and keeps the pointer, so later calls skip the load.
 */
#include "game/ui/TMPSettings.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/io/Resources.h"

namespace {
struct KeptSettings {
  TMPSettings* settings = nullptr;
};
}  // namespace

TMPSettings* TMPSettings::Instance() {
  TMPSettings*& kept = engine::RunLocal<KeptSettings>().settings;
  if (kept) return kept;
  // A failed load leaves the slot null, so the next call tries again and logs again.
  kept = engine::Resources::Load<TMPSettings>("Localization");
  if (!kept) engine::Log::Error("Localization settings not found: Assets/Localization/Resources/Localization.asset");
  return kept;
}
