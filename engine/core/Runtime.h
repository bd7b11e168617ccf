// Runtime: one run of the game. It owns the frame clock, the handle table (HandleTable), the
// scene and its hooks (Lifecycle), the queues of later work (Scheduler) and the run-scoped
// storage, and steps frames in a fixed order (Tick):
//   main-thread queue -> input and UI events -> Start -> fixed steps -> Update -> routines and
//   delayed calls -> tweens -> LateUpdate -> render -> end-of-frame routines -> deferred destroys.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleTable.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Scheduler.h"

namespace engine {

struct RuntimeOptions {
  std::filesystem::path dataDir;    // persistent data folder (empty: resolved by the storage layer)
  std::filesystem::path assetsDir;  // assets root (empty: resolved by the resource layer)
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();  // the runtime of this process (throws without one)
  static Runtime* TryCurrent();

  // Steps one frame of dt seconds of unscaled time (nothing happens while paused).
  void Tick(float dt);
  // Steps one frame with the wall time since the previous one (the desktop program's loop).
  void TickRealtime();

  // App lifecycle, raised by the desktop program and by tests.
  void Pause();                 // OnApplicationPause(true); frames stop
  void Resume();                // OnApplicationPause(false); the next delta excludes the paused time
  void SetFocus(bool focused);  // OnApplicationFocus
  void Quit();                  // OnApplicationQuit, once
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }
  bool quitting() const { return quitting_; }
  Event<bool> onPause;  // engine services (preferences save) listen here
  Event<bool> onFocus;
  Event<> onQuit;

  // Engine systems plugged into the frame, run in the order added.
  using SystemToken = Scheduler::SystemToken;
  SystemToken AddSystem(FramePhase phase, std::function<void()> step);
  void RemoveSystem(SystemToken token);

  // Script execution order: lower runs first (default 0). Registered by the game.
  static void SetExecutionOrder(std::type_index type, int order);
  template <class T>
  static void SetExecutionOrder(int order) {
    SetExecutionOrder(std::type_index(typeid(T)), order);
  }
  static int ExecutionOrderOf(std::type_index type);

  // Scene loads and instantiations build objects inside a batch: components wake (Awake,
  // OnEnable) only when the outermost batch ends, in execution order then hierarchy pre-order.
  enum class LoadKind { Scene, Objects };
  void BeginLoadBatch(LoadKind kind = LoadKind::Scene);
  void EndLoadBatch();
  bool inLoadBatch() const { return lifecycle_.inLoadBatch(); }

  // Hooks run after a scene has loaded (after Awake/OnEnable, before the first Start); a batch
  // that only instantiated objects runs none.
  Event<> onSceneLoaded;

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return lifecycle_.roots(); }
  const RuntimeOptions& options() const { return options_; }
  void SetDataDir(std::filesystem::path dir) { options_.dataDir = std::move(dir); }
  void SetAssetsDir(std::filesystem::path dir) { options_.assetsDir = std::move(dir); }

  // Frame time (Time forwards here).
  using Clock = FrameTime;
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  std::size_t activeBehaviourCount() const { return lifecycle_.updatableCount(); }  // in the update list
  std::size_t waitingRoutineCount() const { return scheduler_.waitingRoutineCount(); }

  // The run's parts, for the engine's own types (game code goes through GameObject, Script, Ref
  // and MainThread).
  HandleTable& handles() { return handles_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  Scheduler& scheduler() { return scheduler_; }

 private:
  friend detail::RunLocalSlot*& detail::RunLocalAt(std::size_t);

  RuntimeOptions options_;
  Clock clock_;
  HandleTable handles_;
  Scheduler scheduler_{clock_, handles_};
  Lifecycle lifecycle_{handles_, clock_};
  std::vector<detail::RunLocalSlot*> locals_;
  bool paused_ = false;
  bool focused_ = true;
  bool quitting_ = false;
  bool resumed_ = false;
  bool tearingDown_ = false;
  std::chrono::steady_clock::time_point lastTick_{};
  bool hasLastTick_ = false;
};

// Runs a callback at an engine boundary: an exception is logged as
// "<hook> of <Type> on '<path>': <what>" and the frame goes on.
void GuardedCall(const char* hook, const Component* c, const std::function<void()>& call);

}  // namespace engine
