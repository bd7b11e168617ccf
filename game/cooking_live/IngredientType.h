// IngredientType: the ingredients a pot takes.
#pragma once

#include "engine/core/EnumNames.h"

// Each value is explicit and also has an entry in the name table below, so a new ingredient needs
// both.
enum class IngredientType { WaterColor = 0, Sugar = 1, JellyPowder = 2, Water = 3 };
QUIMBEL_ENUM_NAMES(IngredientType, {IngredientType::WaterColor, "WaterColor"}, {IngredientType::Sugar, "Sugar"},
                   {IngredientType::JellyPowder, "JellyPowder"}, {IngredientType::Water, "Water"})
