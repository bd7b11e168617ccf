// RunLocal<T>(): run-scoped storage for what would be static state of a game type (singleton
// instances, caches, static lists). It lives as long as the current Runtime, so a test can end
// a run and start another in one process.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

namespace detail {
std::size_t NextRunLocalIndex();
struct RunLocalSlot {
  virtual ~RunLocalSlot() = default;
};
template <class T>
struct RunLocalValue final : RunLocalSlot {
  T value{};
};
RunLocalSlot*& RunLocalAt(std::size_t index);  // the current runtime's slot
}  // namespace detail

template <class T>
T& RunLocal() {
  static const std::size_t index = detail::NextRunLocalIndex();
  detail::RunLocalSlot*& slot = detail::RunLocalAt(index);
  if (!slot) slot = new detail::RunLocalValue<T>();
  return static_cast<detail::RunLocalValue<T>*>(slot)->value;
}

}  // namespace engine
