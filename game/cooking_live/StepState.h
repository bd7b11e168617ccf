// StepState: the look of one icon of a make screen's step bar.
#pragma once

#include "engine/core/EnumNames.h"

enum class StepState { Wait = 0, Process = 1, Done = 2 };
QUIMBEL_ENUM_NAMES(StepState, {StepState::Wait, "Wait"}, {StepState::Process, "Process"}, {StepState::Done, "Done"})
