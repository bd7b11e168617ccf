// LoadHooks: code that runs once per app start at fixed points of the first load: before the
// splash screen, before the first scene loads, and after the first scene has loaded (after every
// Awake/OnEnable of the scene, before the first Start). Hooks are registered once per process
// (by a library's Register function) and run on the main thread with a runtime present, so they
// may create objects and start routines.
#pragma once

#include <functional>

namespace engine {

class Runtime;

enum class LoadPhase { BeforeSplash, BeforeFirstScene, AfterFirstScene };

class LoadHooks {
 public:
  // Adds a hook; hooks of a phase run in registration order, each guarded (exceptions logged).
  static void Register(LoadPhase phase, const char* name, std::function<void()> hook);
  // Runs the first two phases now and the third at the runtime's next scene load. The desktop
  // program and the harness call it once per run, before loading the first scene.
  static void Begin(Runtime& runtime);
  static void Run(LoadPhase phase);  // runs one phase now
  static std::size_t Count(LoadPhase phase);
};

}  // namespace engine
