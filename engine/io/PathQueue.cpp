#include "engine/io/PathQueue.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"

namespace engine {
namespace {

struct Lane {
  std::deque<std::function<void()>> jobs;
  bool busy = false;  // a worker drains it, or a synchronous operation holds it
};

struct Lanes {
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, std::shared_ptr<Lane>> byPath;
};

// Never destroyed: the shared pool drains its jobs while statics are torn down at exit.
Lanes& L() {
  static Lanes& lanes = *new Lanes;
  return lanes;
}

// An absolute path without empty, "." or ".." components (a trailing slash aside) is its own
// normal form; the asset files' paths are such.
bool IsNormalAbsolute(const std::string& s) {
  if (s.empty() || s[0] != '/') return false;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t next = s.find('/', i + 1);
    if (next == std::string::npos) next = s.size();
    const std::string_view part(s.data() + i + 1, next - i - 1);
    if ((part.empty() && next != s.size()) || part == "." || part == "..") return false;
    i = next;
  }
  return true;
}

std::string KeyOf(const std::filesystem::path& path) {
  if (IsNormalAbsolute(path.native())) return path.native();
  std::error_code ec;
  auto abs = std::filesystem::absolute(path, ec);
  return (ec ? path : abs).lexically_normal().string();
}

void Drain(const std::string& key);

// Called with the mutex held: hands a lane with pending jobs to a worker, or forgets an idle one.
void Release(const std::string& key, const std::shared_ptr<Lane>& lane) {
  if (!lane->jobs.empty()) {
    ThreadPool::Shared().Submit([key] { Drain(key); });
    return;
  }
  lane->busy = false;
  L().byPath.erase(key);
  L().changed.notify_all();
}

void Drain(const std::string& key) {
  std::shared_ptr<Lane> lane;
  {
    std::lock_guard lock(L().mutex);
    lane = L().byPath.at(key);
  }
  for (;;) {
    std::function<void()> job;
    {
      std::lock_guard lock(L().mutex);
      if (lane->jobs.empty()) {
        Release(key, lane);
        return;
      }
      job = std::move(lane->jobs.front());
      lane->jobs.pop_front();
    }
    try {
      job();
    } catch (...) {
      // A stray exception must not stall the lane.
      Log::Error("A file operation on '{}' failed: {}", key, CaughtText());
    }
  }
}

}  // namespace

void PathQueue::Enqueue(const std::filesystem::path& path, std::function<void()> job) {
  std::string key = KeyOf(path);
  std::lock_guard lock(L().mutex);
  auto& lane = L().byPath[key];
  if (!lane) lane = std::make_shared<Lane>();
  lane->jobs.push_back(std::move(job));
  if (!lane->busy) {
    lane->busy = true;
    ThreadPool::Shared().Submit([key] { Drain(key); });
  }
}

void PathQueue::RunNow(const std::filesystem::path& path, const std::function<void()>& fn) {
  std::string key = KeyOf(path);
  std::shared_ptr<Lane> lane;
  {
    std::unique_lock lock(L().mutex);
    L().changed.wait(lock, [&] { return L().byPath.count(key) == 0; });
    lane = std::make_shared<Lane>();
    lane->busy = true;
    L().byPath[key] = lane;
  }
  struct Finish {
    const std::string& key;
    const std::shared_ptr<Lane>& lane;
    ~Finish() {
      std::lock_guard lock(L().mutex);
      Release(key, lane);
    }
  } finish{key, lane};
  fn();
}

void PathQueue::WaitIdle() {
  std::unique_lock lock(L().mutex);
  L().changed.wait(lock, [] { return L().byPath.empty(); });
}

}  // namespace engine
