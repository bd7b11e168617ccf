#include "engine/core/ThreadPool.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

ThreadPool::ThreadPool(std::size_t threads) {
  for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i) workers_.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& w : workers_) w.join();
}

void ThreadPool::Submit(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void ThreadPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    try {
      job();
    } catch (const std::exception& e) {
      Log::Error("Worker job: {}", e.what());
    } catch (...) {
      Log::Error("Worker job: unknown exception");
    }
  }
}

ThreadPool& ThreadPool::Shared() {
  static const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4);
  static ThreadPool pool(threads);
  static const pid_t owner = ::getpid();
  if (::getpid() == owner) return pool;
  // A forked child has none of its parent's workers (and may have inherited a locked queue), so
  // it gets a pool of its own, made by its one thread at its first call and kept for its life.
  static std::atomic<pid_t> forkedOwner{0};
  static ThreadPool* forked = nullptr;
  if (forkedOwner.load(std::memory_order_acquire) != ::getpid()) {
    forked = new ThreadPool(threads);  // never destroyed: a grandchild may still inherit it
    forkedOwner.store(::getpid(), std::memory_order_release);
  }
  return *forked;
}

}  // namespace engine
