// UserLevelBar: fills a level bar from the player's experience on the "User" level table.
#pragma once

#include "game/core/LevelProcessCtrl.h"

namespace UserLevelBar {
// Hands the bar the "User" table, so that the top level shows as full.
void GiveTable(Qo::LevelProcessCtrl* bar);
// The player's level; sets the bar's level, range and value when a bar is given.
int Fill(Qo::LevelProcessCtrl* bar);
}  // namespace UserLevelBar
