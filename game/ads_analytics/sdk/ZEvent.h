// ZEvent: a thread-safe list of parameterless handlers, raised in order. Raising stops at the
// first handler that throws, logged as a warning.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"

namespace Zelmar::ZelmarCore {

class ZEvent {
 public:
  using Token = uint64_t;

  Token Add(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace_back(++next_, std::move(handler));
    return next_;
  }
  void Remove(Token token) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
  }
  bool Empty() const {
    std::lock_guard lock(mutex_);
    return handlers_.empty();
  }
  // Calls a snapshot of the handlers; returns false when one threw (the rest were skipped).
  bool Raise() const {
    std::vector<std::pair<Token, std::function<void()>>> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = handlers_;
    }
    try {
      for (auto& h : snapshot) h.second();
    } catch (...) {
      engine::Log::Warning("An SDK event handler failed, the later ones were skipped: {}", engine::CaughtText());
      return false;
    }
    return true;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<Token, std::function<void()>>> handlers_;
  Token next_ = 0;
};

}  // namespace Zelmar::ZelmarCore
