// TestHomeSeafood: the home screen's seafood button and the way back from the fishing half; registered for the
// navigator, its behaviour comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/core/Script.h"

class TestHomeSeafood : public engine::Script {
  QUIMBEL_COMPONENT(TestHomeSeafood, engine::Script)
};
