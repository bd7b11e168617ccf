// PayScreen: the screen shown on the self-checkout machine.
#pragma once

#include "engine/core/EnumNames.h"

enum class PayScreen { Scan = 0, Bill = 1, Thank = 2 };
QUIMBEL_ENUM_NAMES(PayScreen, {PayScreen::Scan, "Scan"}, {PayScreen::Bill, "Bill"}, {PayScreen::Thank, "Thank"})
