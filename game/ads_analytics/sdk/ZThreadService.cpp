// The main-thread action queue.
#include "game/ads_analytics/sdk/ZThreadService.h"

#include <deque>
#include <mutex>

#include "game/ads_analytics/sdk/ChainAction.h"
#include "game/ads_analytics/sdk/ZGameObj.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

namespace {
// Holds the main thread's id and a first-in, first-out queue of actions in one run slot, under one
// mutex. Post may be called from any thread; Init hooks PumpOnce to the frame event, which takes
// one action off the front per update. Three queued actions therefore need three updates.
struct MainQueue {
  std::mutex mutex;
  std::optional<std::thread::id> mainThread;
  std::deque<std::shared_ptr<MainThreadAction>> actions;
};
MainQueue& Q() { return ZRun::Current().Get<MainQueue>(); }
}  // namespace

void ZThreadService::OnPreContinue() {
  auto& q = Q();
  std::lock_guard lock(q.mutex);
  q.mainThread = std::this_thread::get_id();
}

void ZThreadService::Init() {
  {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.mainThread = std::this_thread::get_id();
  }
  ZGameObj::OnUpdate().Add([] { PumpOnce(); });
}

std::optional<std::thread::id> ZThreadService::MainThreadId() {
  auto& q = Q();
  std::lock_guard lock(q.mutex);
  return q.mainThread;
}

// Before Init or OnPreContinue has stored an id, the empty optional equals no thread id, so this
// is false on every thread.
bool ZThreadService::IsMainThread() { return MainThreadId() == std::this_thread::get_id(); }

void ZThreadService::Post(std::shared_ptr<MainThreadAction> action) {
  auto& q = Q();
  std::lock_guard lock(q.mutex);
  q.actions.push_back(std::move(action));
}

void ZThreadService::PumpOnce() {
  std::shared_ptr<MainThreadAction> action;
  {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    if (q.actions.empty()) return;
    // The action is moved out and the lock released before Invoke, because the mutex is not
    // recursive and an action that calls Post would otherwise deadlock.
    action = std::move(q.actions.front());
    q.actions.pop_front();
  }
  action->base()->Invoke();
}

std::size_t ZThreadService::PendingActions() {
  auto& q = Q();
  std::lock_guard lock(q.mutex);
  return q.actions.size();
}

}  // namespace Zelmar::ZelmarCore
