// Registers the game's types and their execution order, subsystem by subsystem.
#include "game/GameLibrary.h"

#include "game/core/CoreTypes.h"

namespace game {

void RegisterGameTypes() { RegisterCoreSubsystem(); }

}  // namespace game
