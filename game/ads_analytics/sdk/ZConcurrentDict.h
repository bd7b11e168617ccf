// ZConcurrentDict<K, V>: a map whose read-modify-write operations hold a per-key lock. The key
// lock is re-entrant for its thread and taken by spinning with a yield; LockAll blocks new key
// locks and waits until none is held.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zelmar::ZelmarCore {

// Guards a hash map at two levels: mutex_ is held briefly for each access, while key locks,
// recorded in locks_, can span several calls. LockMap and LockAll return guards that release in
// their destructors, and Compute and Remove use one to make their read and write a single step.
// Key locks are cooperative: Get, Set, Erase and Replace do not look at locks_, so a plain Set can
// change a key that another thread holds.
template <class K, class V, class Hash = std::hash<K>>
class ZConcurrentDict {
 public:
  // Holds a plain pointer to the dictionary, which must outlive the guard.
  class KeyLock {
   public:
    KeyLock(ZConcurrentDict* dict, K key) : dict_(dict), key_(std::move(key)) { dict_->Acquire(key_); }
    ~KeyLock() { dict_->Release(key_); }
    KeyLock(const KeyLock&) = delete;
    KeyLock& operator=(const KeyLock&) = delete;

   private:
    ZConcurrentDict* dict_;
    K key_;
  };
  class AllLock {
   public:
    explicit AllLock(ZConcurrentDict* dict) : dict_(dict) { dict_->AcquireAll(); }
    ~AllLock() { dict_->ReleaseAll(); }
    AllLock(const AllLock&) = delete;
    AllLock& operator=(const AllLock&) = delete;

   private:
    ZConcurrentDict* dict_;
  };

  // Keep the result in a named variable, since a discarded guard releases at the end of the
  // statement. The guard cannot be copied or moved; returning it relies on C++17's guaranteed
  // elision.
  KeyLock LockMap(const K& key) { return KeyLock(this, key); }
  AllLock LockAll() { return AllLock(this); }

  std::optional<V> Get(const K& key) const {
    std::lock_guard lock(mutex_);
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return it->second;
  }
  bool Contains(const K& key) const {
    std::lock_guard lock(mutex_);
    return data_.contains(key);
  }
  void Set(const K& key, V value) {
    std::lock_guard lock(mutex_);
    data_[key] = std::move(value);
  }
  bool Erase(const K& key) {
    std::lock_guard lock(mutex_);
    return data_.erase(key) > 0;
  }
  std::vector<K> Keys() const {
    std::lock_guard lock(mutex_);
    std::vector<K> keys;
    for (auto& [k, v] : data_) keys.push_back(k);
    return keys;
  }
  std::vector<std::pair<K, V>> Snapshot() const {
    std::lock_guard lock(mutex_);
    return {data_.begin(), data_.end()};
  }
  void Replace(std::unordered_map<K, V, Hash> data) {
    std::lock_guard lock(mutex_);
    data_ = std::move(data);
  }

  // Read-modify-write of one key under its lock: f(optional current) -> optional new (nullopt erases).
  template <class F>
  std::optional<V> Compute(const K& key, F&& f) {
    // f runs under the key lock but not under mutex_, so it may use this dictionary, even the same
    // key. It must not call LockAll or Clear, which would wait for the key lock held here.
    KeyLock hold(this, key);
    std::optional<V> next = f(Get(key));
    if (next) Set(key, *next);
    else Erase(key);
    return next;
  }
  // Removes and returns the value of a key, under its lock.
  std::optional<V> Remove(const K& key) {
    KeyLock hold(this, key);
    std::optional<V> value = Get(key);
    Erase(key);
    return value;
  }
  void Clear() {
    // Taken before mutex_, because AcquireAll locks mutex_ itself. A thread that still holds a key
    // lock would wait here for itself.
    AllLock hold(this);
    std::lock_guard lock(mutex_);
    data_.clear();
  }

 private:
  // An entry exists in locks_ only while its key is held, so a stored depth is at least 1.
  struct Holder {
    std::thread::id owner;
    int depth = 0;
  };
  void Acquire(const K& key) {
    const auto me = std::this_thread::get_id();
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        auto it = locks_.find(key);
        // Tested before lockAll_, so a holder can nest while LockAll is waiting; refusing it would
        // leave the two waiting for each other.
        if (it != locks_.end() && it->second.owner == me) {
          ++it->second.depth;
          return;
        }
        if (it == locks_.end() && !lockAll_) {
          locks_.emplace(key, Holder{me, 1});
          return;
        }
      }
      std::this_thread::yield();
    }
  }
  void Release(const K& key) {
    std::lock_guard lock(mutex_);
    auto it = locks_.find(key);
    // After two nested locks the first release brings depth from 2 to 1 and the key stays held;
    // the second reaches 0 and frees it.
    if (it != locks_.end() && --it->second.depth == 0) locks_.erase(it);
  }
  // Raises lockAll_ first to stop new holders, then waits for the present ones to leave. It is not
  // re-entrant: a second call from the same thread spins forever.
  void AcquireAll() {
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (!lockAll_) {
          lockAll_ = true;
          break;
        }
      }
      std::this_thread::yield();
    }
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (locks_.empty()) return;
      }
      std::this_thread::yield();
    }
  }
  void ReleaseAll() {
    std::lock_guard lock(mutex_);
    lockAll_ = false;
  }

  mutable std::mutex mutex_;
  std::unordered_map<K, V, Hash> data_;
  std::unordered_map<K, Holder, Hash> locks_;
  bool lockAll_ = false;
};

}  // namespace Zelmar::ZelmarCore
