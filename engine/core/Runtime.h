// Runtime: one run of the game. It owns the scene, time, the handle table, the queues and the
// run-scoped storage, and steps frames in a fixed order:
//   main-thread queue -> input and UI events -> Start -> fixed steps -> Update -> routines and
//   delayed calls -> tweens -> LateUpdate -> render -> end-of-frame routines -> deferred destroys.
#pragma once

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Ref.h"
#include "engine/core/RunLocal.h"

namespace engine {

class Behaviour;
class Script;

struct RuntimeOptions {
  std::filesystem::path dataDir;    // persistent data folder (empty: resolved by the storage layer)
  std::filesystem::path assetsDir;  // assets root (empty: resolved by the resource layer)
};

// Phases where engine systems (input, tweens, drawing) plug into the frame.
enum class FramePhase { Input, Tweens, Render };

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();     // the runtime of this process (throws without one)
  static Runtime* TryCurrent();

  // Steps one frame of dt seconds of unscaled time (nothing happens while paused).
  void Tick(float dt);
  // Steps one frame with the wall time since the previous one (the desktop program's loop).
  void TickRealtime();

  // App lifecycle, raised by the desktop program and by tests.
  void Pause();   // OnApplicationPause(true); frames stop
  void Resume();  // OnApplicationPause(false); the next delta excludes the paused time
  void SetFocus(bool focused);  // OnApplicationFocus
  void Quit();    // OnApplicationQuit, once
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }
  bool quitting() const { return quitting_; }
  Event<bool> onPause;  // engine services (preferences save) listen here
  Event<bool> onFocus;
  Event<> onQuit;

  // Engine systems plugged into the frame, run in the order added.
  using SystemToken = uint64_t;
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
  bool inLoadBatch() const { return batchDepth_ > 0; }

  // Hooks run after a scene has loaded (after Awake/OnEnable, before the first Start); a batch
  // that only instantiated objects runs none.
  Event<> onSceneLoaded;

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  const RuntimeOptions& options() const { return options_; }
  void SetDataDir(std::filesystem::path dir) { options_.dataDir = std::move(dir); }
  void SetAssetsDir(std::filesystem::path dir) { options_.assetsDir = std::move(dir); }

  // Frame time (Time forwards here).
  struct Clock {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    int frameCount = 0;
    double timeScale = 1.0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double fixedAccumulator = 0.0;
    int targetFrameRate = -1;
  };
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  std::size_t activeBehaviourCount() const;  // behaviours in the update list
  std::size_t waitingRoutineCount() const { return waiting_.size() + endOfFrame_.size(); }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  friend class Behaviour;
  friend class Script;
  friend class Object;
  friend void Destroy(GameObject*, float);
  friend void Destroy(Component*);
  friend void DestroyImmediate(GameObject*);
  friend void DestroyImmediate(Component*);
  friend bool detail::IsHandleAlive(Handle);
  friend detail::RunLocalSlot*& detail::RunLocalAt(std::size_t);
  friend uint64_t detail::RegisterTaskFrame(std::coroutine_handle<>, detail::TaskPromiseBase*);
  friend void detail::UnregisterTaskFrame(uint64_t);
  friend void detail::ResumeTaskFrame(uint64_t);
  friend void detail::ScheduleTaskDelay(uint64_t, int);
  friend void detail::SuspendRoutine(detail::RoutineState*, std::coroutine_handle<>, detail::WaitKind, double,
                                     std::function<bool()>);
  friend void detail::ResumeRoutineFromTask(const std::weak_ptr<detail::RoutineState>&);
  friend class MainThread;

  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
  };
  struct UpdateBucket {
    int order = 0;
    std::vector<Component*> items;
    bool dirty = false;
  };
  struct InvokeEntry {
    Handle owner;
    std::function<void()> action;
    double due = 0.0;
    double repeat = -1.0;
  };
  struct DelayedDestroy {
    Handle object;
    GameObject* pointer;
    double due;
  };
  struct TaskFrame {
    std::coroutine_handle<> frame;
    detail::TaskPromiseBase* promise;
  };
  struct TaskTimer {
    uint64_t frameId;
    double due;
  };
  struct MainQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
  };
  struct System {
    SystemToken token;
    FramePhase phase;
    std::function<void()> step;
  };

  // Handles.
  void Register(Object* object);
  void Unregister(Object* object);

  // Lifecycle.
  void AttachComponent(GameObject* go, Component* c, const std::type_info& type);
  void Wake(Component* c);
  void EnableHooks(Behaviour* b);
  void DisableHooks(Behaviour* b);
  void ActivateTree(GameObject* go);
  void DeactivateTree(GameObject* go);
  void QueueStart(Component* c);
  void RunStarts();
  void AddToUpdate(Component* c);
  void RemoveFromUpdate(Component* c);
  void CompactUpdateLists();
  template <class F>
  void ForEachUpdatable(F&& f);
  void DestroyNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void RunDeferredDestroys();
  void Broadcast(const char* hook, const std::function<void(Component*)>& call);

  // Routines and delayed calls.
  void ResumeRoutine(const std::shared_ptr<detail::RoutineState>& st);
  void StopRoutine(const std::shared_ptr<detail::RoutineState>& st);
  void FinishRoutine(const std::shared_ptr<detail::RoutineState>& st);
  void StepRoutines();
  void StepEndOfFrameRoutines();
  void StepInvokes();
  bool RoutineReady(const detail::RoutineState& st) const;

  // Queues.
  void DrainMainQueue();
  void StepTaskTimers();
  void RunSystems(FramePhase phase);

  RuntimeOptions options_;
  Clock clock_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<UpdateBucket> buckets_;  // sorted by order
  bool updateDirty_ = false;
  uint64_t nextSequence_ = 0;
  int batchDepth_ = 0;
  bool batchLoadsScene_ = false;
  std::vector<Ref<Component>> batch_;
  std::vector<std::shared_ptr<detail::RoutineState>> waiting_;
  std::vector<std::shared_ptr<detail::RoutineState>> endOfFrame_;
  std::vector<InvokeEntry> invokes_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::unordered_map<uint64_t, TaskFrame> taskFrames_;
  uint64_t nextTaskFrame_ = 0;
  std::vector<TaskTimer> taskTimers_;
  std::shared_ptr<MainQueue> mainQueue_ = std::make_shared<MainQueue>();
  std::vector<System> systems_;
  SystemToken nextSystem_ = 0;
  std::vector<detail::RunLocalSlot*> locals_;
  bool paused_ = false;
  bool focused_ = true;
  bool quitting_ = false;
  bool resumed_ = false;
  bool tearingDown_ = false;
  bool inEndOfFrame_ = false;
  std::chrono::steady_clock::time_point lastTick_{};
  bool hasLastTick_ = false;
};

// Runs a callback at an engine boundary: an exception is logged as
// "<hook> of <Type> on '<path>': <what>" and the frame goes on.
void GuardedCall(const char* hook, const Component* c, const std::function<void()>& call);

}  // namespace engine
