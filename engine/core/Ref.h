// Ref<T>: a handle to an engine object (or an interface it implements) that reads as empty
// once the object has been destroyed.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit like a pointer
  Ref(T* p) {             // NOLINT: implicit like a pointer
    if (!p) return;
    const Object* o = AsObject(p);
    if (!o) return;
    handle_ = o->handle();
    ptr_ = p;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT: upcast

  T* Get() const { return (ptr_ && detail::IsHandleAlive(handle_)) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Ref(); }
  Handle handle() const { return handle_; }

  // Cross-cast to another component type or interface; empty when the object is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  // Two refs are equal when they name the same live object (two empty refs are equal).
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(AsObject(Get())) == static_cast<const void*>(AsObjectOrNull(o.Get()));
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  template <class U>
  static const Object* AsObjectOrNull(U* p) {
    return p ? AsObject(p) : nullptr;
  }
  template <class U>
  static const Object* AsObject(U* p) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<U>>) {
      return static_cast<const Object*>(p);
    } else {
      return dynamic_cast<const Object*>(p);
    }
  }

  Handle handle_{};
  T* ptr_ = nullptr;
};

template <class T>
Ref<T> MakeRef(T* p) {
  return Ref<T>(p);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept {
    return std::hash<uint64_t>()((uint64_t(r.handle().slot) << 32) | r.handle().generation);
  }
};
