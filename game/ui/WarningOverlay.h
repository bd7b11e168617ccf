// WarningOverlay: marks the full-screen warning overlay, which the UI root shows and hides.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class WarningOverlay : public engine::Script {
  QUIMBEL_COMPONENT(WarningOverlay, engine::Script)
};
