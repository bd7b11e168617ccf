#include "engine/core/ThreadPool.h"

#include <algorithm>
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
  static ThreadPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4));
  return pool;
}

}  // namespace engine
