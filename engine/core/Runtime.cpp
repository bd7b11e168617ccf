/*
 * Steps a run of the game and connects free functions, tasks and other threads to it. The
 * constructor publishes the runtime in g_current, and the detail functions reach its scheduler,
 * handles and run-scoped storage through that pointer. Tick first advances the clock, then passes
 * control between scheduler and lifecycle in a fixed order, so each stage sees the results of the
 * one before. Work from other threads enters through MainThread::Post and waits in a queue until
 * the next Tick drains it. Teardown keeps g_current set until the scene, the scheduler and the
 * storage are gone.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Guarded.h"
#include "engine/core/MainThread.h"

namespace engine {

using detail::Guard;

namespace {

Runtime* g_current = nullptr;
std::mutex g_currentMutex;  // guards g_current for posts from other threads
std::thread::id g_mainThread;

// A static inside the function is built on first use, so execution orders can be registered even
// while other files' globals are still being initialised.
std::mutex& OrderMutex() {
  static std::mutex m;
  return m;
}
std::unordered_map<std::type_index, int>& Orders() {
  static std::unordered_map<std::type_index, int> m;
  return m;
}

}  // namespace

void GuardedCall(const char* hook, const Component* c, const std::function<void()>& call) { Guard(hook, c, call); }

// ---------------------------------------------------------------- entry points into the current run

namespace detail {

// Without a runtime every handle counts as dead.
bool IsHandleAlive(Handle h) {
  Runtime* rt = g_current;
  return rt && rt->handles().IsAlive(h);
}

// Indices are handed out once per process and not reset between runs. RunLocal<T> keeps its index
// in a static, so the number must mean the same type in every later Runtime.
std::size_t NextRunLocalIndex() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

RunLocalSlot*& RunLocalAt(std::size_t index) {
  Runtime& rt = Runtime::Current();
  // The gap is filled with nulls, which RunLocal reads as not yet created: index 5 on an empty
  // vector makes six slots.
  if (rt.locals_.size() <= index) rt.locals_.resize(index + 1, nullptr);
  return rt.locals_[index];
}

// Returns 0 when no runtime exists, so such a frame is registered nowhere.
uint64_t RegisterTaskFrame(std::coroutine_handle<> frame, TaskPromiseBase* promise) {
  Runtime* rt = g_current;
  return rt ? rt->scheduler().RegisterTaskFrame(frame, promise) : 0;
}

void UnregisterTaskFrame(uint64_t id) {
  if (Runtime* rt = g_current) rt->scheduler().UnregisterTaskFrame(id);
}

void ResumeTaskFrame(uint64_t id) {
  if (Runtime* rt = g_current) rt->scheduler().ResumeTaskFrame(id);
}

// Queues the id rather than the frame, and looks for the runtime only when the action runs; if the
// run has ended by then, nothing is resumed.
void PostTaskResume(uint64_t id) {
  MainThread::Post([id] { ResumeTaskFrame(id); });
}

void ScheduleTaskDelay(uint64_t id, int milliseconds) {
  Runtime::Current().scheduler().ScheduleTaskDelay(id, milliseconds);
}

void LogUnobservedTaskException(std::exception_ptr e) {
  try {
    // Rethrowing is the way to get at the type and text inside an exception_ptr.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    Log::Error("Unobserved task exception: {}", ex.what());
  } catch (...) {
    Log::Error("Unobserved task exception: unknown");
  }
}

void SuspendRoutine(RoutineState* st, std::coroutine_handle<> leaf, WaitKind kind, double amount,
                    std::function<bool()> predicate) {
  Runtime::Current().scheduler().SuspendRoutine(st, leaf, kind, amount, std::move(predicate));
}

void ResumeRoutineFromTask(const std::weak_ptr<RoutineState>& weak) {
  auto st = weak.lock();
  Runtime* rt = g_current;
  // By the time a task completes, the routine may have been stopped, finished or moved on to
  // another wait; resuming it then would break into the wrong co_await.
  if (!st || !rt || st->stopped || st->finished || st->wait != WaitKind::External) return;
  rt->scheduler().ResumeRoutine(st);
}

}  // namespace detail

// Callable from other threads. The global lock is held just long enough to copy the shared queue
// pointer, which keeps the queue alive even if the Runtime is destroyed before the push. With no
// runtime the action is dropped.
void MainThread::Post(std::function<void()> action) {
  std::shared_ptr<Scheduler::MainQueue> queue;
  {
    std::lock_guard lock(g_currentMutex);
    if (!g_current) return;
    queue = g_current->scheduler().mainQueue();
  }
  std::lock_guard lock(queue->mutex);
  queue->actions.push_back(std::move(action));
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_mainThread; }
void MainThread::MarkCurrentThreadAsMain() { g_mainThread = std::this_thread::get_id(); }

// ---------------------------------------------------------------- construction

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  std::lock_guard lock(g_currentMutex);
  // Throwing here leaves the first runtime in place, since the destructor does not run for an
  // object whose constructor failed.
  if (g_current) throw std::logic_error("only one Runtime may exist at a time");
  g_current = this;
  g_mainThread = std::this_thread::get_id();
}

// The scene goes first, while Current() still works for the hooks its destruction runs. Run-scoped
// values follow in reverse index order; slots this run never used are null, which delete accepts.
// g_current is cleared last.
Runtime::~Runtime() {
  // Makes a Tick called from a teardown hook return at once.
  tearingDown_ = true;
  lifecycle_.DestroyScene();
  scheduler_.Clear();
  for (auto it = locals_.rbegin(); it != locals_.rend(); ++it) delete *it;
  locals_.clear();
  std::lock_guard lock(g_currentMutex);
  g_current = nullptr;
}

Runtime& Runtime::Current() {
  if (!g_current) throw std::logic_error("no Runtime is running");
  return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

void Runtime::SetExecutionOrder(std::type_index type, int order) {
  std::lock_guard lock(OrderMutex());
  Orders()[type] = order;
}

int Runtime::ExecutionOrderOf(std::type_index type) {
  std::lock_guard lock(OrderMutex());
  auto it = Orders().find(type);
  return it == Orders().end() ? 0 : it->second;
}

void Runtime::BeginLoadBatch(LoadKind kind) { lifecycle_.BeginLoadBatch(kind == LoadKind::Scene); }

void Runtime::EndLoadBatch() {
  if (lifecycle_.EndLoadBatch()) onSceneLoaded.Invoke();
}

Runtime::SystemToken Runtime::AddSystem(FramePhase phase, std::function<void()> step) {
  return scheduler_.AddSystem(phase, std::move(step));
}

void Runtime::RemoveSystem(SystemToken token) { scheduler_.RemoveSystem(token); }

// ---------------------------------------------------------------- frame

void Runtime::Tick(float dtFloat) {
  if (paused_ || tearingDown_) return;
  double dt = std::max(0.0, static_cast<double>(dtFloat));
  Clock& c = clock_;
  c.unscaledDeltaTime = dt;
  // The cap applies before the scale, and to scaled time alone. With a maximum of 0.1 and a scale
  // of 0.5, a frame of 0.3 seconds gives deltaTime 0.05 but unscaledDeltaTime 0.3.
  c.deltaTime = std::min(dt, c.maximumDeltaTime) * c.timeScale;
  c.time += c.deltaTime;
  c.unscaledTime += dt;
  c.realtime += dt;
  c.frameCount += 1;
  // Qualified because Clock inside Runtime means FrameTime.
  engine::Clock::Advance(std::chrono::nanoseconds(static_cast<int64_t>(dt * 1e9)));

  scheduler_.DrainMainQueue();
  scheduler_.StepTaskTimers();
  scheduler_.RunSystems(FramePhase::Input);
  lifecycle_.RunStarts();

  c.fixedAccumulator += c.deltaTime;
  // Runs as many fixed steps as the gathered time holds and carries the rest over: a delta of 0.05
  // with steps of 0.02 runs two and leaves 0.01. The 1e-9 keeps rounding from delaying a step that
  // is due, and the test for a positive step prevents an endless loop.
  while (c.fixedAccumulator + 1e-9 >= c.fixedDeltaTime && c.fixedDeltaTime > 0.0) {
    c.fixedAccumulator -= c.fixedDeltaTime;
    lifecycle_.ForEachUpdatable(FrameHook::Fixed,
                                [](Component* comp) { Guard("FixedUpdate", comp, [comp] { comp->FixedUpdate(); }); });
  }
  lifecycle_.ForEachUpdatable(FrameHook::Update,
                              [](Component* comp) { Guard("Update", comp, [comp] { comp->Update(); }); });
  scheduler_.StepRoutines();
  scheduler_.StepInvokes();
  scheduler_.RunSystems(FramePhase::Tweens);
  lifecycle_.ForEachUpdatable(FrameHook::Late,
                              [](Component* comp) { Guard("LateUpdate", comp, [comp] { comp->LateUpdate(); }); });
  scheduler_.RunSystems(FramePhase::Render);
  scheduler_.StepEndOfFrameRoutines();
  // Objects marked for destruction stay through rendering and the end-of-frame routines of this
  // frame.
  lifecycle_.RunDeferredDestroys();
  lifecycle_.CompactUpdateLists();
}

void Runtime::TickRealtime() {
  auto now = std::chrono::steady_clock::now();
  // The first call, and the first after a Resume, have no usable previous time, so they step a
  // frame of zero length.
  if (!hasLastTick_ || resumed_) {
    lastTick_ = now;
    hasLastTick_ = true;
    resumed_ = false;
    Tick(0.0f);
    return;
  }
  double dt = std::chrono::duration<double>(now - lastTick_).count();
  lastTick_ = now;
  Tick(static_cast<float>(dt));
}

// ---------------------------------------------------------------- app lifecycle

void Runtime::Pause() {
  if (paused_) return;
  // Set before the broadcast, so a hook that calls Pause again returns early. Resume, SetFocus and
  // Quit follow the same pattern.
  paused_ = true;
  lifecycle_.Broadcast("OnApplicationPause", [](Component* c) { c->OnApplicationPause(true); });
  onPause.Invoke(true);
}

void Runtime::Resume() {
  if (!paused_) return;
  paused_ = false;
  resumed_ = true;  // the next realtime delta excludes the paused time
  lifecycle_.Broadcast("OnApplicationPause", [](Component* c) { c->OnApplicationPause(false); });
  onPause.Invoke(false);
}

void Runtime::SetFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  lifecycle_.Broadcast("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
  onFocus.Invoke(focused);
}

// Sends the notices but does not stop frames: Tick does not look at quitting_.
void Runtime::Quit() {
  if (quitting_) return;
  quitting_ = true;
  lifecycle_.Broadcast("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
  onQuit.Invoke();
}

}  // namespace engine
