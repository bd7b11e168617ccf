// Qo::SingletonSelfBehaviour<T>: a lookup-only holder of the first active T in the scene.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RunLocal.h"
#include "engine/core/TypeName.h"

namespace Qo {

template <class T>
class SingletonSelfBehaviour {
 public:
  virtual ~SingletonSelfBehaviour() = default;

  static T* Instance() {
    auto& stored = slot();
    if (!stored) stored = engine::FindObjectOfType<T>();
    if (!stored) engine::Log::Error(engine::TypeName<T>() + " == null");
    return stored.Get();
  }

  // Clears the stored component; only a caller runs it.
  virtual void OnDestroy() { slot().Reset(); }

 private:
  struct Holder {
    engine::Ref<T> instance;
  };
  static engine::Ref<T>& slot() { return engine::RunLocal<Holder>().instance; }
};

}  // namespace Qo
