// ZEngineBridge: connects the publisher SDK to the engine in the game — the engine's HTTP client
// as its transport, its service hosts from the settings file, and its start on the engine's
// load-time hooks.
#pragma once

#include <memory>

namespace Zelmar::ZelmarCore {

class ZHttpClient;

// Registers the SDK's three load phases with engine::LoadHooks; each run's first phase installs
// the transport and the hosts. Called once by the game's type registration.
void RegisterEngineBridge();

// Installs the engine transport and the hosts for the current run (also used by tests).
void InstallEngineServices();
// The engine's blocking send as an SDK transport (it honours the messages' cancel flags).
std::shared_ptr<ZHttpClient> MakeEngineHttpClient();

}  // namespace Zelmar::ZelmarCore
