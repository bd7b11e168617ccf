// TypeUnlockItemDecor: how a decor catalogue item is obtained.
#pragma once

#include "engine/core/EnumNames.h"

enum class TypeUnlockItemDecor { free = 0, coin = 1, loginreward = 2, gacha = 3, ad = 4, noel = 5, valentine = 6, easter = 7, dailyMission = 8 };
QUIMBEL_ENUM_NAMES(TypeUnlockItemDecor, {TypeUnlockItemDecor::free, "free"}, {TypeUnlockItemDecor::coin, "coin"},
                   {TypeUnlockItemDecor::loginreward, "loginreward"}, {TypeUnlockItemDecor::gacha, "gacha"},
                   {TypeUnlockItemDecor::ad, "ad"}, {TypeUnlockItemDecor::noel, "noel"},
                   {TypeUnlockItemDecor::valentine, "valentine"}, {TypeUnlockItemDecor::easter, "easter"},
                   {TypeUnlockItemDecor::dailyMission, "dailyMission"})
