// Qo::Singleton<T>: base of the plain services, created with T's parameterless constructor on
// the first read and kept for the run. Main thread only.
#pragma once

#include <memory>

#include "engine/core/RunLocal.h"

namespace Qo {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    auto& slot = engine::RunLocal<Holder>().instance;
    if (!slot) slot = std::make_unique<T>();
    return *slot;
  }

 protected:
  Singleton() = default;

 private:
  struct Holder {
    std::unique_ptr<T> instance;
  };
};

}  // namespace Qo
