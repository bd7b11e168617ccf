// JellyStep: the choices of a jelly dish named by the mold-and-plate chooser.
#pragma once

#include "engine/core/EnumNames.h"

enum class JellyStep { Color = 0, Mold = 1 };
QUIMBEL_ENUM_NAMES(JellyStep, {JellyStep::Color, "Color"}, {JellyStep::Mold, "Mold"})
