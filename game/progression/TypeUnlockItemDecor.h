// TypeUnlockItemDecor: how a decor catalogue item is obtained.
#pragma once

#include "engine/core/EnumNames.h"

// Explicit numbers run 0 to 4 and 7 to 10, with no enumerator for 5 or 6, so the values are not a
// dense range to loop over or index an array with.
enum class TypeUnlockItemDecor {
  free = 0,
  coin = 1,
  loginreward = 2,
  gacha = 3,
  ad = 4,
  noel = 7,
  dailyMission = 8,
  valentine = 9,
  easter = 10
};
// Pairs are listed by hand, so a new enumerator needs its own entry here.
QUIMBEL_ENUM_NAMES(TypeUnlockItemDecor, {TypeUnlockItemDecor::free, "free"}, {TypeUnlockItemDecor::coin, "coin"},
                   {TypeUnlockItemDecor::loginreward, "loginreward"}, {TypeUnlockItemDecor::gacha, "gacha"},
                   {TypeUnlockItemDecor::ad, "ad"}, {TypeUnlockItemDecor::noel, "noel"},
                   {TypeUnlockItemDecor::dailyMission, "dailyMission"}, {TypeUnlockItemDecor::valentine, "valentine"},
                   {TypeUnlockItemDecor::easter, "easter"})
