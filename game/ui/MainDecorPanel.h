// MainDecorPanel: marks the home room decoration object; it has no behaviour.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"

class MainDecorPanel : public engine::MonoBehaviour {
  QUIMBEL_COMPONENT(MainDecorPanel, engine::MonoBehaviour)
};
