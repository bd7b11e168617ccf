// EasterRewardLayer: the Easter reward overlay, reached by type; registered for the navigator, its behaviour comes with
// its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/core/Script.h"

class EasterRewardLayer : public engine::Script {
  QUIMBEL_COMPONENT(EasterRewardLayer, engine::Script)
};
