// ZRun: the SDK's run-scoped state. Every SDK type keeps what would be static state in a slot
// here. Slots are created once under a lock, so worker threads (jobs, stop-time senders) may
// reach them safely; the run ends with the engine Runtime, after in-flight work has finished.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Zelmar::ZelmarCore {

class ZRun {
 public:
  // The current run's state; created on first use (on the main thread, with a Runtime).
  static ZRun& Current();

  // The slot of type T, made with its default constructor on first use (thread-safe, once).
  template <class T>
  T& Get() {
    std::lock_guard lock(mutex_);  // recursive: a slot's constructor may reach other slots
    auto it = slots_.find(&typeid(T));
    if (it != slots_.end()) return *static_cast<T*>(it->second.get());
    auto made = std::shared_ptr<T>(new T());
    T& ref = *made;
    slots_.emplace(&typeid(T), made);
    order_.push_back(made);
    return ref;
  }

  // Starts a plain thread that the end of the run joins (stop-time senders).
  void StartThread(std::function<void()> work);
  // Counts work running on the thread pool, so the end of the run can wait for it.
  void BeginWork() { ++working_; }
  void EndWork() { --working_; }
  // Joins the plain threads started so far and waits for pool work (tests).
  void Drain();
  // The same, but at the bound every request still waiting is cancelled (see CancelFlag) and the
  // work then ends at once; the end of the run drains this way.
  void DrainWithin(std::chrono::milliseconds bound);
  // Set once the run's end gives up waiting: every SDK request carries it.
  std::shared_ptr<const std::atomic<bool>> CancelFlag() const { return cancel_; }
  static constexpr std::chrono::milliseconds kEndBound{500};

  ~ZRun();

 private:
  ZRun() = default;
  friend struct ZRunHolder;

  std::recursive_mutex mutex_;
  // Keyed by the type's one type_info (the game is one static binary): a pointer hash, where a
  // type_index would hash the type's name on every log's dozens of lookups.
  std::unordered_map<const std::type_info*, std::shared_ptr<void>> slots_;
  std::vector<std::shared_ptr<void>> order_;  // destroyed newest first
  std::mutex threadsMutex_;
  std::vector<std::thread> threads_;
  std::atomic<int> working_{0};
  std::atomic<int> runningThreads_{0};
  std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Zelmar::ZelmarCore
