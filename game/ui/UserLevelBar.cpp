/*
 * Turns the player's total experience into a level and that level's range, and passes both to the
 * bar.
 */
#include "game/ui/UserLevelBar.h"

#include "game/core/LevelUtils.h"
#include "game/core/UserData.h"

namespace UserLevelBar {

void GiveTable(Qo::LevelProcessCtrl* bar) {
  if (!bar) return;
  if (const std::vector<int>* table = LevelUtils::GetLevelExp(LevelUtils::UserType)) bar->Init(*table);
}

int Fill(Qo::LevelProcessCtrl* bar) {
  int exp = UserData::Instance().GetExp();
  int level = LevelUtils::GetLevel(LevelUtils::UserType, exp);
  // Checked only after the level is known, so a caller without a bar still gets it.
  if (!bar) return level;
  auto range = LevelUtils::GetRangeExp(LevelUtils::UserType, level);
  bar->SetLevel(level);
  // A level with no range gets 0 for both bounds.
  bar->SetMinValue(range ? static_cast<float>(range->first) : 0.0f);
  bar->SetMaxValue(range ? static_cast<float>(range->second) : 0.0f);
  bar->SetCurrentValue(static_cast<float>(exp));
  return level;
}

}  // namespace UserLevelBar
