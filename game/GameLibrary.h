// The game library's entry points, called by the desktop program and the tests.
#pragma once

namespace game {

// Registers every component type and the script execution order with the engine.
void RegisterGameTypes();

}  // namespace game
