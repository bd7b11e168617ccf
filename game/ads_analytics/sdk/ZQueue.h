// ZQueue<T>: a concurrent FIFO. ZLimitQueue<T> drops the oldest entry on Enqueue when it already
// holds more than maxSize entries, so it keeps at most maxSize + 1; EnqueueAll and Clear bypass
// the limit.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace Zelmar::ZelmarAnalytics {

template <class T>
class ZQueue {
 public:
  virtual ~ZQueue() = default;
  virtual void Enqueue(T item) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
  }
  void EnqueueAll(std::vector<T> items) {
    std::lock_guard lock(mutex_);
    for (auto& item : items) items_.push_back(std::move(item));
  }
  std::vector<T> Clear() {
    std::lock_guard lock(mutex_);
    std::vector<T> out(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
    items_.clear();
    return out;
  }
  std::vector<T> Snapshot() const {
    std::lock_guard lock(mutex_);
    return {items_.begin(), items_.end()};
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return items_.size();
  }
  // Removes every entry the predicate picks; returns how many.
  std::size_t RemoveIf(const std::function<bool(const T&)>& pick) {
    std::lock_guard lock(mutex_);
    return std::erase_if(items_, pick);
  }

 protected:
  mutable std::mutex mutex_;
  std::deque<T> items_;
};

template <class T>
class ZLimitQueue : public ZQueue<T> {
 public:
  explicit ZLimitQueue(std::size_t maxSize) : maxSize_(maxSize) {}
  void Enqueue(T item) override {
    std::lock_guard lock(this->mutex_);
    if (this->items_.size() > maxSize_) this->items_.pop_front();
    this->items_.push_back(std::move(item));
  }
  std::size_t maxSize() const { return maxSize_; }

 private:
  std::size_t maxSize_;
};

}  // namespace Zelmar::ZelmarAnalytics
