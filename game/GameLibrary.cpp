// Registers the game's component types and their execution order (filled in by the subsystems).
#include "game/GameLibrary.h"

namespace game {

void RegisterGameTypes() {}

}  // namespace game
