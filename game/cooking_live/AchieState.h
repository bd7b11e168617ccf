// AchieState: how a follower-title row is drawn.
#pragma once

#include "engine/core/EnumNames.h"

enum class AchieState { On = 0, Off = 1, Pick = 2 };
QUIMBEL_ENUM_NAMES(AchieState, {AchieState::On, "On"}, {AchieState::Off, "Off"}, {AchieState::Pick, "Pick"})
