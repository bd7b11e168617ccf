// ToppingSelectionScroll: the topping list of the seafood screen; registered for the navigator, its behaviour comes
// with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/core/Script.h"

class ToppingSelectionScroll : public engine::Script {
  QUIMBEL_COMPONENT(ToppingSelectionScroll, engine::Script)
};
