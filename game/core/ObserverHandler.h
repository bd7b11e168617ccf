// Qo::ObserverHandler<Arg>: an event-bus handler identified by its target object and operation,
// so that a handler built again from the same object and member function compares equal.
// A handler whose target component has been destroyed counts as nothing and is skipped.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>

#include "engine/core/Object.h"

namespace Qo {

template <class Arg>
class ObserverHandler {
 public:
  ObserverHandler() = default;

  // A member function of an object: the usual subscriber.
  template <class C, class M>
  ObserverHandler(C* target, M method) : target_(target), methodType_(typeid(M)) {
    static_assert(std::is_member_function_pointer_v<M>, "an operation of the target");
    static_assert(sizeof(M) <= sizeof(key_), "member pointer too large");
    std::memcpy(key_.data(), &method, sizeof(M));
    if constexpr (std::is_base_of_v<engine::Object, C>) {
      owner_ = target->handle();
      hasOwner_ = true;
    }
    thunk_ = &CallMember<C, M>;
  }

  // A free function.
  explicit ObserverHandler(void (*fn)(Arg)) : methodType_(typeid(fn)) {
    std::memcpy(key_.data(), &fn, sizeof(fn));
    if (fn) thunk_ = &CallFree;
  }

  // A callable without identity (compares equal only to itself by token); for tests and tools.
  static ObserverHandler FromCallable(const void* identity, std::function<void(Arg)> fn) {
    ObserverHandler h;
    h.target_ = identity;
    h.call_ = std::move(fn);
    return h;
  }

  // Nothing: never set, or its target component is gone.
  bool IsNothing() const { return (!thunk_ && !call_) || (hasOwner_ && !engine::detail::IsHandleAlive(owner_)); }
  void operator()(Arg a) const {
    if (thunk_) {
      thunk_(target_, key_.data(), a);
    } else {
      call_(a);
    }
  }

  bool operator==(const ObserverHandler& o) const {
    return target_ == o.target_ && methodType_ == o.methodType_ && key_ == o.key_;
  }

 private:
  using Thunk = void (*)(const void*, const unsigned char*, Arg);
  template <class C, class M>
  static void CallMember(const void* target, const unsigned char* key, Arg a) {
    M method;
    std::memcpy(&method, key, sizeof(M));
    (static_cast<C*>(const_cast<void*>(target))->*method)(a);
  }
  static void CallFree(const void*, const unsigned char* key, Arg a) {
    void (*fn)(Arg);
    std::memcpy(&fn, key, sizeof(fn));
    fn(a);
  }

  const void* target_ = nullptr;
  Thunk thunk_ = nullptr;
  std::type_index methodType_ = typeid(void);
  std::array<unsigned char, 2 * sizeof(void*)> key_{};
  engine::Handle owner_{};
  bool hasOwner_ = false;
  std::function<void(Arg)> call_;  // only for FromCallable
};

}  // namespace Qo
