// WarningOverlay: marks the full-screen warning overlay, which the UI root shows and hides.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"

class WarningOverlay : public engine::MonoBehaviour {
  QUIMBEL_COMPONENT(WarningOverlay, engine::MonoBehaviour)
};
