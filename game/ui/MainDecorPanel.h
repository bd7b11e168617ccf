// MainDecorPanel: marks the home room decoration object; it has no behaviour.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class MainDecorPanel : public engine::Script {
  QUIMBEL_COMPONENT(MainDecorPanel, engine::Script)
};
