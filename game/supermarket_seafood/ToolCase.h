// ToolCase: how a supermarket product is eaten on the stream.
#pragma once

#include "engine/core/EnumNames.h"

enum class ToolCase { ToolSpoon = 0, Drink = 1, Spoon = 2, Nothing = 3 };
QUIMBEL_ENUM_NAMES(ToolCase, {ToolCase::ToolSpoon, "ToolSpoon"}, {ToolCase::Drink, "Drink"}, {ToolCase::Spoon, "Spoon"},
                   {ToolCase::Nothing, "Nothing"})
