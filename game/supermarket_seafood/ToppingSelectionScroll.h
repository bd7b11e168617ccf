// ToppingSelectionScroll: the topping list of the seafood screen; registered for the navigator, its behaviour comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/core/MonoBehaviour.h"

class ToppingSelectionScroll : public engine::MonoBehaviour {
  QUIMBEL_COMPONENT(ToppingSelectionScroll, engine::MonoBehaviour)
};
