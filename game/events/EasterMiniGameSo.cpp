/*
 * Checks a round's tuning and returns the first broken rule it meets, so further faults show only
 * once that one is mended. The empty test must precede front().
 */
#include "game/events/EasterMiniGameSo.h"

std::string EasterMiniGameSo::CheckContent() const {
  const auto& steps = ProcessReward.RewardSteps;
  if (steps.empty()) return "has no reward steps";
  if (steps.front().ProgressRequired != 0.0f) return "has a first reward step above 0";
  // Equal neighbours are allowed: 0, 5, 5 passes, while 0, 5, 3 fails.
  for (std::size_t i = 1; i < steps.size(); ++i)
    if (steps[i].ProgressRequired < steps[i - 1].ProgressRequired) return "has reward steps out of order";
  for (const auto& step : steps)
    if (step.RewardId.empty()) return "has a reward step without a reward";
  if (SpeedMultipliers.empty()) return "has no fall-speed factor";
  if (TimeLimit <= 0.0f) return "has no time limit";
  if (SpawnDelay <= 0.0f) return "has no pause between spawns";
  return {};
}
