// Event<Args...>: a list of handlers invoked in order. Delivery goes to a snapshot: a handler
// added during an invoke waits for the next one; one removed during an invoke is skipped.
// Handlers given an owner expire with it. A throwing handler is logged and the rest still run.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Token = uint64_t;
  using Handler = std::function<void(Args...)>;

  Token Add(Handler fn) { return AddEntry(std::move(fn), Handle{}, false); }
  Token Add(const Object* owner, Handler fn) {
    return AddEntry(std::move(fn), owner ? owner->handle() : Handle{}, true);
  }
  void Remove(Token token) {
    for (auto& e : entries_)
      if (e->token == token) e->removed = true;
    Compact();
  }
  void Clear() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += Live(*e) ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  void Invoke(Args... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (!Live(*e)) continue;
      try {
        e->fn(args...);
      } catch (const std::exception& ex) {
        Log::Error("Event handler: {}", ex.what());
      } catch (...) {
        Log::Error("Event handler: unknown exception");
      }
    }
    const_cast<Event*>(this)->Compact();
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    Token token;
    Handler fn;
    Handle owner;
    bool hasOwner;
    bool removed = false;
  };
  static bool Live(const Entry& e) { return !e.removed && (!e.hasOwner || detail::IsHandleAlive(e.owner)); }
  Token AddEntry(Handler fn, Handle owner, bool hasOwner) {
    Token t = ++next_;
    entries_.push_back(std::make_shared<Entry>(Entry{t, std::move(fn), owner, hasOwner}));
    return t;
  }
  void Compact() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  Token next_ = 0;
};

}  // namespace engine
