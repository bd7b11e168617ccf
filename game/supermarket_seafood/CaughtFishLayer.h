// CaughtFishLayer: the catch popup of the fishing half, reached by type; registered for the navigator, its behaviour
// comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/core/Script.h"

class CaughtFishLayer : public engine::Script {
  QUIMBEL_COMPONENT(CaughtFishLayer, engine::Script)
};
