// TestHomeSeafood: the home screen's seafood button and the way back from the fishing half; registered for the navigator, its behaviour comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/core/MonoBehaviour.h"

class TestHomeSeafood : public engine::MonoBehaviour {
  QUIMBEL_COMPONENT(TestHomeSeafood, engine::MonoBehaviour)
};
