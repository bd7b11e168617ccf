// GamePlayMode: the cooking modes of a live stream.
#pragma once

#include "engine/core/EnumNames.h"

enum class GamePlayMode { Jelly = 0, Gelato = 1, Hamburger = 2, Seafood = 3 };
QUIMBEL_ENUM_NAMES(GamePlayMode, {GamePlayMode::Jelly, "Jelly"}, {GamePlayMode::Gelato, "Gelato"},
                   {GamePlayMode::Hamburger, "Hamburger"}, {GamePlayMode::Seafood, "Seafood"})
