// SceneRevision: a counter that moves on whenever a transform's pose or rectangle, an object's
// activity or a behaviour's enabled state changes, so that caches derived from the scene (the UI
// hit list) know when to rebuild. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class SceneRevision {
 public:
  static uint64_t Current() { return value_; }
  static void Bump() { ++value_; }

 private:
  static inline uint64_t value_ = 1;
};

}  // namespace engine
