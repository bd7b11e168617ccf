// The SDK's run-scoped state, bound to the engine Runtime through a RunLocal holder.
#include "game/ads_analytics/sdk/ZRun.h"

#include <chrono>

#include "engine/core/RunLocal.h"

namespace Zelmar::ZelmarCore {

namespace {
// Creates the run's state on first use, hands out references to it and tears it down with its
// holder. Current reads g_run without a lock once it is set and takes g_runMutex only to create
// the state. The holder's destructor drains outstanding work first, then clears the pointer, and
// only then is the state freed.
std::atomic<ZRun*> g_run{nullptr};
std::mutex g_runMutex;
}  // namespace

struct ZRunHolder {
  std::unique_ptr<ZRun> run;
  ~ZRunHolder() {
    if (!run) return;
    run->DrainWithin(ZRun::kEndBound);
    std::lock_guard lock(g_runMutex);
    g_run.store(nullptr);
  }
};

ZRun& ZRun::Current() {
  if (ZRun* run = g_run.load()) return *run;
  std::lock_guard lock(g_runMutex);
  if (ZRun* run = g_run.load()) return *run;
  auto& holder = engine::RunLocal<ZRunHolder>();
  holder.run.reset(new ZRun());
  g_run.store(holder.run.get());
  return *holder.run;
}

void ZRun::StartThread(std::function<void()> work) {
  std::lock_guard lock(threadsMutex_);
  // Counted before the thread exists, so DrainWithin cannot read zero while a thread is still
  // starting.
  ++runningThreads_;
  threads_.emplace_back([this, work = std::move(work)] {
    work();
    --runningThreads_;
  });
}

void ZRun::Drain() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(threadsMutex_);
    // With the list swapped out, the joins run without threadsMutex_, so a thread being joined can
    // still call StartThread without deadlock.
    threads.swap(threads_);
  }
  for (auto& t : threads)
    if (t.joinable()) t.join();
  while (working_.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void ZRun::DrainWithin(std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  auto busy = [this] { return runningThreads_.load() > 0 || working_.load() > 0; };
  while (busy() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // The Drain that follows has no time limit, so work must notice this flag and end by itself.
  if (busy()) cancel_->store(true);
  Drain();
}

ZRun::~ZRun() {
  Drain();
  slots_.clear();
  while (!order_.empty()) order_.pop_back();
}

}  // namespace Zelmar::ZelmarCore
