// Qo::SingletonBehaviour<T>: a component singleton that registers itself at creation and is
// created on demand ("<Type>_AutoCreated") when none is loaded.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/RunLocal.h"
#include "engine/core/TypeName.h"

namespace Qo {

template <class T>
class SingletonBehaviour : public engine::Script {
 public:
  static T* Instance() {
    auto& stored = slot();
    if (T* live = stored.Get()) return live;
    auto all = engine::FindObjectsOfType<T>(true);
    if (!all.empty()) {
      stored = all.front();
      if (all.size() >= 2) engine::Log::Error("There is more than one " + engine::TypeName<T>() + " in the scene.");
    }
    if (!stored) {
      engine::GameObject* go = engine::GameObject::Create(engine::TypeName<T>() + "_AutoCreated");
      stored = go->AddComponent<T>();
    }
    return stored.Get();
  }

 protected:
  void Awake() override { InitializeSingleton(); }
  void OnDestroy() override {}
  // Stores this component when none is stored (the app is always playing here).
  virtual void InitializeSingleton() {
    auto& stored = slot();
    if (!stored) stored = static_cast<T*>(this);
  }

 private:
  struct Holder {
    engine::Ref<T> instance;
  };
  static engine::Ref<T>& slot() { return engine::RunLocal<Holder>().instance; }
};

}  // namespace Qo
