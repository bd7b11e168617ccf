// As<T>(component): the component as one of its bases or interfaces (dynamic_cast's answer),
// found per dynamic type. Where a T lies inside an object depends only on the object's dynamic
// type, so the offset from the component to its T, or that it has none, is asked of
// dynamic_cast once per type and kept: the layout pass and the event dispatch ask it of every
// component they pass, every frame, and a cross-cast to an interface is a walk of the type's
// bases each time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace detail {

inline constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;

// The byte offset from a component of c's dynamic type to its T, or kNoCast.
template <class T>
std::ptrdiff_t CastOffset(const Component* c) {
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  auto [it, added] = offsets.try_emplace(&typeid(*c), kNoCast);
  if (added) {
    if (const T* t = dynamic_cast<const T*>(c))
      it->second = reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c);
  }
  return it->second;
}

}  // namespace detail

template <class T>
T* As(Component* c) {
  if (!c) return nullptr;
  const std::ptrdiff_t offset = detail::CastOffset<std::remove_const_t<T>>(c);
  return offset == detail::kNoCast ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

template <class T>
const T* As(const Component* c) {
  if (!c) return nullptr;
  const std::ptrdiff_t offset = detail::CastOffset<std::remove_const_t<T>>(c);
  return offset == detail::kNoCast ? nullptr : reinterpret_cast<const T*>(reinterpret_cast<const char*>(c) + offset);
}

}  // namespace engine
