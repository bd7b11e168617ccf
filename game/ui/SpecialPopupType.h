// SpecialPopupType: the announcements of the special dialog.
#pragma once

#include "engine/core/EnumNames.h"

// Selects which title, icon and buttons the special dialog shows; a new value needs its own entry
// in the name table below as well.
enum class SpecialPopupType { UnlockSpermarket = 0, UnlockPartimeJob = 1, SpecialDish = 2, SpecialLevel = 3 };
QUIMBEL_ENUM_NAMES(SpecialPopupType, {SpecialPopupType::UnlockSpermarket, "UnlockSpermarket"},
                   {SpecialPopupType::UnlockPartimeJob, "UnlockPartimeJob"},
                   {SpecialPopupType::SpecialDish, "SpecialDish"}, {SpecialPopupType::SpecialLevel, "SpecialLevel"})
