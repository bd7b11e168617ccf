#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Script.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {

Runtime* g_current = nullptr;
std::mutex g_currentMutex;  // guards g_current for posts from other threads
std::thread::id g_mainThread;
std::atomic<uint32_t> g_generation{0};  // shared by every run, so stale handles never revive

std::mutex& OrderMutex() {
  static std::mutex m;
  return m;
}
std::unordered_map<std::type_index, int>& Orders() {
  static std::unordered_map<std::type_index, int> m;
  return m;
}

template <class F>
void Guard(const char* hook, const Component* c, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("{} of {} on '{}': {}", hook, ShortTypeName(typeid(*c)), c->path(), e.what());
  } catch (...) {
    Log::Error("{} of {} on '{}': unknown exception", hook, ShortTypeName(typeid(*c)), c->path());
  }
}

template <class F>
void GuardPlain(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("{}: {}", what, e.what());
  } catch (...) {
    Log::Error("{}: unknown exception", what);
  }
}

}  // namespace

void GuardedCall(const char* hook, const Component* c, const std::function<void()>& call) { Guard(hook, c, call); }

// ---------------------------------------------------------------- globals

namespace detail {

bool IsHandleAlive(Handle h) {
  Runtime* rt = g_current;
  if (!rt || h.slot == 0 || h.slot >= rt->slots_.size()) return false;
  const Runtime::Slot& s = rt->slots_[h.slot];
  return s.generation == h.generation && s.object != nullptr;
}

std::size_t NextRunLocalIndex() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

RunLocalSlot*& RunLocalAt(std::size_t index) {
  Runtime& rt = Runtime::Current();
  if (rt.locals_.size() <= index) rt.locals_.resize(index + 1, nullptr);
  return rt.locals_[index];
}

uint64_t RegisterTaskFrame(std::coroutine_handle<> frame, TaskPromiseBase* promise) {
  Runtime* rt = g_current;
  if (!rt) return 0;
  uint64_t id = ++rt->nextTaskFrame_;
  rt->taskFrames_[id] = {frame, promise};
  return id;
}

void UnregisterTaskFrame(uint64_t id) {
  if (Runtime* rt = g_current) rt->taskFrames_.erase(id);
}

void ResumeTaskFrame(uint64_t id) {
  Runtime* rt = g_current;
  if (!rt) return;
  auto it = rt->taskFrames_.find(id);
  if (it == rt->taskFrames_.end()) return;
  Runtime::TaskFrame f = it->second;
  if (f.promise->hasOwner && !IsHandleAlive(f.promise->owner)) {
    f.frame.destroy();  // the owner is gone: drop the task
    return;
  }
  f.frame.resume();
}

void PostTaskResume(uint64_t id) {
  MainThread::Post([id] { ResumeTaskFrame(id); });
}

void ScheduleTaskDelay(uint64_t id, int milliseconds) {
  Runtime& rt = Runtime::Current();
  rt.taskTimers_.push_back({id, rt.clock_.realtime + milliseconds / 1000.0});
}

void LogUnobservedTaskException(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    Log::Error("Unobserved task exception: {}", ex.what());
  } catch (...) {
    Log::Error("Unobserved task exception: unknown");
  }
}

void SuspendRoutine(RoutineState* st, std::coroutine_handle<> leaf, WaitKind kind, double amount,
                    std::function<bool()> predicate) {
  Runtime& rt = Runtime::Current();
  st->leaf = leaf;
  st->wait = kind;
  st->predicate = std::move(predicate);
  st->frame = static_cast<uint64_t>(rt.clock_.frameCount);
  switch (kind) {
    case WaitKind::Seconds: st->target = rt.clock_.time + amount; break;
    case WaitKind::Realtime: st->target = rt.clock_.realtime + amount; break;
    default: st->target = 0.0; break;
  }
  auto shared = st->shared_from_this();
  if (kind == WaitKind::EndOfFrame) {
    rt.endOfFrame_.push_back(shared);
  } else if (kind != WaitKind::External) {
    rt.waiting_.push_back(shared);
  }
}

void ResumeRoutineFromTask(const std::weak_ptr<RoutineState>& weak) {
  auto st = weak.lock();
  Runtime* rt = g_current;
  if (!st || !rt || st->stopped || st->finished || st->wait != WaitKind::External) return;
  rt->ResumeRoutine(st);
}

}  // namespace detail

void MainThread::Post(std::function<void()> action) {
  std::shared_ptr<Runtime::MainQueue> queue;
  {
    std::lock_guard lock(g_currentMutex);
    if (!g_current) return;
    queue = g_current->mainQueue_;
  }
  std::lock_guard lock(queue->mutex);
  queue->actions.push_back(std::move(action));
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_mainThread; }
void MainThread::MarkCurrentThreadAsMain() { g_mainThread = std::this_thread::get_id(); }

// ---------------------------------------------------------------- construction

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  std::lock_guard lock(g_currentMutex);
  if (g_current) throw std::logic_error("only one Runtime may exist at a time");
  g_current = this;
  g_mainThread = std::this_thread::get_id();
  slots_.push_back({});  // slot 0 is "no object"
}

Runtime::~Runtime() {
  tearingDown_ = true;
  // Destroy the scene: OnDisable and OnDestroy run as for any destroy.
  while (!roots_.empty()) {
    GameObject* last = roots_.back().get();
    DestroyNow(last);
  }
  waiting_.clear();
  endOfFrame_.clear();
  invokes_.clear();
  // Task frames still suspended can never resume now; destroy them.
  while (!taskFrames_.empty()) {
    auto it = taskFrames_.begin();
    auto frame = it->second.frame;
    taskFrames_.erase(it);
    frame.destroy();
  }
  {
    std::lock_guard lock(mainQueue_->mutex);
    mainQueue_->actions.clear();
  }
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

// ---------------------------------------------------------------- handles

void Runtime::Register(Object* object) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  uint32_t gen = ++g_generation;
  slots_[slot] = {object, gen};
  object->handle_ = {slot, gen};
}

void Runtime::Unregister(Object* object) {
  Handle h = object->handle_;
  if (h.slot == 0 || h.slot >= slots_.size()) return;
  if (slots_[h.slot].object == object) {
    slots_[h.slot] = {nullptr, 0};
    freeSlots_.push_back(h.slot);
  }
  object->handle_ = {};
}

// ---------------------------------------------------------------- lifecycle

void Runtime::AttachComponent(GameObject* go, Component* c, const std::type_info& type) {
  c->RegisterHandle();
  c->order_ = ExecutionOrderOf(std::type_index(type));
  c->sequence_ = nextSequence_++;
  if (batchDepth_ > 0) {
    batch_.push_back(Ref<Component>(c));
    return;
  }
  if (go->activeInHierarchy_) Wake(c);
}

void Runtime::Wake(Component* c) {
  if (c->destroyPending_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    Guard("Awake", c, [c] { c->Awake(); });
  }
  if (!c->IsAlive() || !c->gameObject_->activeInHierarchy_) return;
  if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enabled_ && !b->hooksEnabled_) EnableHooks(b);
}

void Runtime::EnableHooks(Behaviour* b) {
  if (b->hooksEnabled_) return;
  b->hooksEnabled_ = true;
  Guard("OnEnable", b, [b] { b->OnEnable(); });
  if (!b->IsAlive() || !b->hooksEnabled_) return;
  if (b->started_) {
    AddToUpdate(b);
  } else {
    QueueStart(b);
  }
}

void Runtime::DisableHooks(Behaviour* b) {
  if (!b->hooksEnabled_) return;
  b->hooksEnabled_ = false;
  RemoveFromUpdate(b);
  Guard("OnDisable", b, [b] { b->OnDisable(); });
}

void Runtime::ActivateTree(GameObject* go) {
  go->activeInHierarchy_ = true;
  for (size_t i = 0; i < go->components_.size(); ++i) {
    if (!go->activeInHierarchy_) return;  // a hook deactivated it again
    Wake(go->components_[i].get());
  }
  for (size_t i = 0; i < go->children_.size(); ++i) {
    GameObject* child = go->children_[i].get();
    if (go->activeInHierarchy_ && child->activeSelf_ && !child->activeInHierarchy_) ActivateTree(child);
  }
}

void Runtime::DeactivateTree(GameObject* go) {
  go->activeInHierarchy_ = false;
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (auto* b = dynamic_cast<Behaviour*>(c)) DisableHooks(b);
    if (auto* m = dynamic_cast<Script*>(c)) m->StopAllCoroutines();
  }
  for (size_t i = 0; i < go->children_.size(); ++i) {
    GameObject* child = go->children_[i].get();
    if (child->activeInHierarchy_) DeactivateTree(child);
  }
}

void Runtime::QueueStart(Component* c) {
  if (c->started_ || c->inStartQueue_) return;
  c->inStartQueue_ = true;
  startQueue_.push_back(Ref<Component>(c));
}

void Runtime::RunStarts() {
  while (!startQueue_.empty()) {
    auto batch = std::move(startQueue_);
    startQueue_.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      Component* x = a.Get();
      Component* y = b.Get();
      if (!x || !y) return x != nullptr && y == nullptr;
      if (x->order_ != y->order_) return x->order_ < y->order_;
      return x->sequence_ < y->sequence_;
    });
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (!c) continue;
      c->inStartQueue_ = false;
      if (c->started_ || !c->hooksEnabled_ || c->destroyPending_) continue;
      c->started_ = true;
      Guard("Start", c, [c] { c->Start(); });
      if (c->IsAlive() && c->hooksEnabled_) AddToUpdate(c);
    }
  }
}

void Runtime::AddToUpdate(Component* c) {
  if (c->updateIndex_ >= 0) return;
  auto it = std::lower_bound(buckets_.begin(), buckets_.end(), c->order_,
                             [](const UpdateBucket& b, int order) { return b.order < order; });
  if (it == buckets_.end() || it->order != c->order_) {
    it = buckets_.insert(it, UpdateBucket{c->order_, {}, false});
  }
  c->updateBucket_ = c->order_;
  c->updateIndex_ = static_cast<int>(it->items.size());
  it->items.push_back(c);
}

void Runtime::RemoveFromUpdate(Component* c) {
  if (c->updateIndex_ < 0) return;
  for (auto& b : buckets_) {
    if (b.order != c->updateBucket_) continue;
    b.items[static_cast<size_t>(c->updateIndex_)] = nullptr;
    b.dirty = true;
    updateDirty_ = true;
    break;
  }
  c->updateIndex_ = -1;
}

void Runtime::CompactUpdateLists() {
  if (!updateDirty_) return;
  updateDirty_ = false;
  for (auto& b : buckets_) {
    if (!b.dirty) continue;
    b.dirty = false;
    size_t w = 0;
    for (size_t r = 0; r < b.items.size(); ++r) {
      Component* c = b.items[r];
      if (!c) continue;
      c->updateIndex_ = static_cast<int>(w);
      b.items[w++] = c;
    }
    b.items.resize(w);
  }
}

template <class F>
void Runtime::ForEachUpdatable(F&& f) {
  for (size_t bi = 0; bi < buckets_.size(); ++bi) {
    // Components enabled during this pass join at the end and run in this pass too,
    // like the platform; index access survives reallocation.
    for (size_t i = 0; i < buckets_[bi].items.size(); ++i) {
      Component* c = buckets_[bi].items[i];
      if (c) f(c);
    }
  }
}

std::size_t Runtime::activeBehaviourCount() const {
  std::size_t n = 0;
  for (const auto& b : buckets_)
    for (Component* c : b.items) n += c ? 1 : 0;
  return n;
}

void Runtime::BeginLoadBatch(LoadKind kind) {
  ++batchDepth_;
  batchLoadsScene_ = batchLoadsScene_ || kind == LoadKind::Scene;
}

void Runtime::EndLoadBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  const bool scene = std::exchange(batchLoadsScene_, false);
  auto batch = std::move(batch_);
  batch_.clear();
  // Pre-order position of each object, so that wakes follow execution order, then hierarchy.
  std::unordered_map<const GameObject*, size_t> preorder;
  size_t index = 0;
  for (const auto& root : roots_) root->Walk([&](GameObject* g) { preorder[g] = index++; });
  std::stable_sort(batch.begin(), batch.end(), [&](const Ref<Component>& a, const Ref<Component>& b) {
    Component* x = a.Get();
    Component* y = b.Get();
    if (!x || !y) return x != nullptr && y == nullptr;
    if (x->order_ != y->order_) return x->order_ < y->order_;
    size_t px = preorder[x->gameObject_], py = preorder[y->gameObject_];
    if (px != py) return px < py;
    return x->sequence_ < y->sequence_;
  });
  for (auto& ref : batch) {
    Component* c = ref.Get();
    if (c && c->gameObject_->activeInHierarchy_) Wake(c);
  }
  if (scene) onSceneLoaded.Invoke();
}

// ---------------------------------------------------------------- destroy

void Destroy(GameObject* object, float delay) {
  if (!object || !object->IsAlive()) return;
  Runtime& rt = Runtime::Current();
  if (delay > 0.0f) {
    rt.delayedDestroys_.push_back({object->handle(), object, rt.clock_.time + delay});
    return;
  }
  if (object->destroyPending_) return;
  object->destroyPending_ = true;
  rt.destroyQueue_.push_back(Ref<GameObject>(object));
}

void Destroy(Component* component) {
  if (!component || !component->IsAlive() || component->destroyPending_) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Warning("Can't destroy the Transform of '{}'.", component->path());
    return;
  }
  component->destroyPending_ = true;
  Runtime::Current().componentDestroyQueue_.push_back(Ref<Component>(component));
}

void DestroyImmediate(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  Runtime::Current().DestroyNow(object);
}

void DestroyImmediate(Component* component) {
  if (!component || !component->IsAlive()) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Warning("Can't destroy the Transform of '{}'.", component->path());
    return;
  }
  Runtime::Current().DestroyComponentNow(component);
}

void Runtime::DestroyNow(GameObject* go) {
  if (go->destroying_) return;
  go->Walk([](GameObject* g) { g->destroying_ = true; });
  if (go->activeInHierarchy_) DeactivateTree(go);
  // OnDestroy in pre-order for every component that woke; routines end.
  std::vector<Ref<Component>> dying;
  go->Walk([&](GameObject* g) {
    for (auto& c : g->components_) dying.push_back(Ref<Component>(c.get()));
  });
  for (auto& ref : dying) {
    Component* c = ref.Get();
    if (!c) continue;
    if (auto* m = dynamic_cast<Script*>(c)) m->StopAllCoroutines();
    if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
  }
  // Detach from the hierarchy, then free the subtree (handles are released as it goes).
  auto& list = go->parent_ ? go->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == go; });
  if (it == list.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  owned->Walk([this](GameObject* g) {
    for (auto& c : g->components_) {
      RemoveFromUpdate(c.get());
      Unregister(c.get());
    }
    Unregister(g);
  });
  owned.reset();
}

void Runtime::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  if (auto* b = dynamic_cast<Behaviour*>(c)) DisableHooks(b);
  if (auto* m = dynamic_cast<Script*>(c)) m->StopAllCoroutines();
  if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
  RemoveFromUpdate(c);
  Unregister(c);
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void Runtime::RunDeferredDestroys() {
  if (!delayedDestroys_.empty()) {
    auto due = std::move(delayedDestroys_);
    delayedDestroys_.clear();
    for (auto& d : due) {
      if (!detail::IsHandleAlive(d.object)) continue;
      if (clock_.time >= d.due) {
        Destroy(d.pointer);
      } else {
        delayedDestroys_.push_back(d);
      }
    }
  }
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& r : comps)
      if (Component* c = r.Get()) DestroyComponentNow(c);
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : objs)
      if (GameObject* g = r.Get()) DestroyNow(g);
  }
}

// ---------------------------------------------------------------- routines

void Runtime::ResumeRoutine(const std::shared_ptr<detail::RoutineState>& st) {
  if (st->stopped || st->finished || !st->leaf) return;
  auto leaf = std::exchange(st->leaf, {});
  st->wait = detail::WaitKind::None;
  st->predicate = nullptr;
  st->running = true;
  leaf.resume();
  st->running = false;
  if (st->root.done()) {
    if (st->exception) {
      const Component* owner = detail::IsHandleAlive(st->ownerHandle) ? st->owner : nullptr;
      try {
        std::rethrow_exception(st->exception);
      } catch (const std::exception& e) {
        if (owner) {
          Log::Error("Coroutine of {} on '{}': {}", ShortTypeName(typeid(*owner)), owner->path(), e.what());
        } else {
          Log::Error("Coroutine: {}", e.what());
        }
      } catch (...) {
        Log::Error("Coroutine: unknown exception");
      }
    }
    FinishRoutine(st);
  } else if (st->stopped) {
    st->stopped = false;  // let StopRoutine run the teardown now that it has suspended
    StopRoutine(st);
  }
}

void Runtime::FinishRoutine(const std::shared_ptr<detail::RoutineState>& st) {
  if (st->finished) return;
  st->finished = true;
  if (st->root) {
    st->root.destroy();
    st->root = {};
  }
  if (detail::IsHandleAlive(st->ownerHandle) && st->owner) {
    auto& list = st->owner->routines_;
    std::erase(list, st);
  }
}

void Runtime::StopRoutine(const std::shared_ptr<detail::RoutineState>& st) {
  if (st->stopped || st->finished) return;
  st->stopped = true;
  if (st->running) return;  // torn down once it suspends
  st->leaf = {};
  FinishRoutine(st);
}

bool Runtime::RoutineReady(const detail::RoutineState& st) const {
  using detail::WaitKind;
  switch (st.wait) {
    case WaitKind::NextFrame: return static_cast<uint64_t>(clock_.frameCount) > st.frame;
    case WaitKind::Seconds: return clock_.time >= st.target;
    case WaitKind::Realtime: return clock_.realtime >= st.target;
    case WaitKind::Until:
      return static_cast<uint64_t>(clock_.frameCount) > st.frame && st.predicate && st.predicate();
    case WaitKind::While:
      return static_cast<uint64_t>(clock_.frameCount) > st.frame && (!st.predicate || !st.predicate());
    default: return false;
  }
}

void Runtime::StepRoutines() {
  if (waiting_.empty()) return;
  auto snapshot = std::move(waiting_);
  waiting_.clear();
  std::vector<std::shared_ptr<detail::RoutineState>> remaining;
  remaining.reserve(snapshot.size());
  for (auto& st : snapshot) {
    if (st->stopped || st->finished) continue;
    bool ready = false;
    GuardPlain("Coroutine wait", [&] { ready = RoutineReady(*st); });
    if (ready) {
      ResumeRoutine(st);
    } else {
      remaining.push_back(std::move(st));
    }
  }
  // Waits registered during this pass go after the ones still waiting.
  remaining.insert(remaining.end(), std::make_move_iterator(waiting_.begin()), std::make_move_iterator(waiting_.end()));
  waiting_ = std::move(remaining);
}

void Runtime::StepEndOfFrameRoutines() {
  inEndOfFrame_ = true;
  auto snapshot = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& st : snapshot) {
    if (st->stopped || st->finished) continue;
    ResumeRoutine(st);
  }
  inEndOfFrame_ = false;
}

void Runtime::StepInvokes() {
  if (invokes_.empty()) return;
  auto snapshot = std::move(invokes_);
  invokes_.clear();
  std::vector<InvokeEntry> remaining;
  for (auto& e : snapshot) {
    Object* owner = detail::IsHandleAlive(e.owner) ? slots_[e.owner.slot].object : nullptr;
    if (!owner) continue;
    if (clock_.time + 1e-9 < e.due) {
      remaining.push_back(std::move(e));
      continue;
    }
    auto* c = static_cast<Component*>(owner);
    Guard("Invoke", c, [&] { e.action(); });
    if (e.repeat > 0.0 && detail::IsHandleAlive(e.owner)) {
      e.due += e.repeat;
      remaining.push_back(std::move(e));
    }
  }
  remaining.insert(remaining.end(), std::make_move_iterator(invokes_.begin()), std::make_move_iterator(invokes_.end()));
  invokes_ = std::move(remaining);
}

// ---------------------------------------------------------------- queues and systems

void Runtime::DrainMainQueue() {
  std::vector<std::function<void()>> actions;
  {
    std::lock_guard lock(mainQueue_->mutex);
    actions.swap(mainQueue_->actions);
  }
  for (auto& a : actions) GuardPlain("Main-thread action", a);
}

void Runtime::StepTaskTimers() {
  if (taskTimers_.empty()) return;
  auto timers = std::move(taskTimers_);
  taskTimers_.clear();
  std::vector<TaskTimer> remaining;
  for (auto& t : timers) {
    if (clock_.realtime >= t.due) {
      GuardPlain("Task", [&] { detail::ResumeTaskFrame(t.frameId); });
    } else {
      remaining.push_back(t);
    }
  }
  remaining.insert(remaining.end(), taskTimers_.begin(), taskTimers_.end());
  taskTimers_ = std::move(remaining);
}

Runtime::SystemToken Runtime::AddSystem(FramePhase phase, std::function<void()> step) {
  SystemToken t = ++nextSystem_;
  systems_.push_back({t, phase, std::move(step)});
  return t;
}

void Runtime::RemoveSystem(SystemToken token) {
  std::erase_if(systems_, [&](const System& s) { return s.token == token; });
}

void Runtime::RunSystems(FramePhase phase) {
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].phase != phase) continue;
    auto step = systems_[i].step;  // a system may remove itself
    GuardPlain("Engine system", step);
  }
}

void Runtime::Broadcast(const char* hook, const std::function<void(Component*)>& call) {
  std::vector<Ref<Component>> targets;
  for (const auto& root : roots_)
    root->Walk([&](GameObject* g) {
      for (auto& c : g->components_)
        if (c->hooksEnabled_) targets.push_back(Ref<Component>(c.get()));
    }, false);
  for (auto& r : targets)
    if (Component* c = r.Get()) Guard(hook, c, [&] { call(c); });
}

// ---------------------------------------------------------------- frame

void Runtime::Tick(float dtFloat) {
  if (paused_ || tearingDown_) return;
  double dt = std::max(0.0, static_cast<double>(dtFloat));
  Clock& c = clock_;
  c.unscaledDeltaTime = dt;
  c.deltaTime = std::min(dt, c.maximumDeltaTime) * c.timeScale;
  c.time += c.deltaTime;
  c.unscaledTime += dt;
  c.realtime += dt;
  c.frameCount += 1;
  engine::Clock::Advance(std::chrono::nanoseconds(static_cast<int64_t>(dt * 1e9)));

  DrainMainQueue();
  StepTaskTimers();
  RunSystems(FramePhase::Input);
  RunStarts();

  c.fixedAccumulator += c.deltaTime;
  while (c.fixedAccumulator + 1e-9 >= c.fixedDeltaTime && c.fixedDeltaTime > 0.0) {
    c.fixedAccumulator -= c.fixedDeltaTime;
    ForEachUpdatable([](Component* comp) { Guard("FixedUpdate", comp, [comp] { comp->FixedUpdate(); }); });
  }
  ForEachUpdatable([](Component* comp) { Guard("Update", comp, [comp] { comp->Update(); }); });
  StepRoutines();
  StepInvokes();
  RunSystems(FramePhase::Tweens);
  ForEachUpdatable([](Component* comp) { Guard("LateUpdate", comp, [comp] { comp->LateUpdate(); }); });
  RunSystems(FramePhase::Render);
  StepEndOfFrameRoutines();
  RunDeferredDestroys();
  CompactUpdateLists();
}

void Runtime::TickRealtime() {
  auto now = std::chrono::steady_clock::now();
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

void Runtime::Pause() {
  if (paused_) return;
  paused_ = true;
  Broadcast("OnApplicationPause", [](Component* c) { c->OnApplicationPause(true); });
  onPause.Invoke(true);
}

void Runtime::Resume() {
  if (!paused_) return;
  paused_ = false;
  resumed_ = true;  // the next realtime delta excludes the paused time
  Broadcast("OnApplicationPause", [](Component* c) { c->OnApplicationPause(false); });
  onPause.Invoke(false);
}

void Runtime::SetFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  Broadcast("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
  onFocus.Invoke(focused);
}

void Runtime::Quit() {
  if (quitting_) return;
  quitting_ = true;
  Broadcast("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
  onQuit.Invoke();
}

}  // namespace engine
