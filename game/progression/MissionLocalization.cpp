/*
 * Builds a description by filling every "{0}" in the localized text with one count.
 */
#include "game/progression/MissionLocalization.h"

#include "engine/io/Localization.h"

std::string MissionLocalization::Localize(const MissionSO& mission) {
  std::string text = engine::Localization::Localize(mission.Description);
  std::string count;
  if (!mission.TryGetParam("minCount", count) || count == "0") count = std::to_string(mission.AmountRequired);
  // Searching resumes after the inserted count, so inserted text is not scanned again.
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + count.size()))
    text.replace(at, 3, count);
  return text;
}
