// The hook table and its arming on the runtime's scene-loaded event.
#include "engine/device/LoadHooks.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct Hook {
  LoadPhase phase;
  std::string name;
  std::function<void()> run;
};
// A static inside the function is built at its first use, so Register also works from the
// initialisers of other files' globals.
std::vector<Hook>& Table() {
  static std::vector<Hook> table;
  return table;
}
}  // namespace

void LoadHooks::Register(LoadPhase phase, const char* name, std::function<void()> hook) {
  Table().push_back(Hook{phase, name ? name : "", std::move(hook)});
}

void LoadHooks::Run(LoadPhase phase) {
  // Runs over a copy, so a hook may call Register without upsetting the loop; what it adds is not
  // run in this pass.
  std::vector<Hook> snapshot = Table();
  for (const Hook& hook : snapshot) {
    if (hook.phase != phase) continue;
    try {
      hook.run();
    } catch (const std::exception& e) {
      Log::Error("Load hook {}: {}", hook.name, e.what());
    } catch (...) {
      Log::Error("Load hook {}: unknown exception", hook.name);
    }
  }
}

void LoadHooks::Begin(Runtime& runtime) {
  Run(LoadPhase::BeforeSplash);
  Run(LoadPhase::BeforeFirstScene);
  // The handler needs its own token to remove itself, yet Add returns the token only after the
  // handler is made; the shared pointer lets it be filled in afterwards.
  auto token = std::make_shared<Event<>::Token>();
  *token = runtime.onSceneLoaded.Add([&runtime, token] {
    // Removed before the hooks run, so a scene loaded by one of them does not start this phase
    // again.
    runtime.onSceneLoaded.Remove(*token);
    Run(LoadPhase::AfterFirstScene);
  });
}

std::size_t LoadHooks::Count(LoadPhase phase) {
  std::size_t n = 0;
  for (const Hook& hook : Table()) n += hook.phase == phase ? 1 : 0;
  return n;
}

}  // namespace engine
