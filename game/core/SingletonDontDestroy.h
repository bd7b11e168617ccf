// SingletonDontDestroy<T>: base of the component services. The first read of Instance() finds
// the first active T in the scene or creates one on a new object that survives scene changes.
// Once any T has been destroyed, Instance() gives nothing for the rest of the run.
#pragma once

#include <mutex>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/RunLocal.h"
#include "engine/core/TypeName.h"

template <class T>
class SingletonDontDestroy : public engine::Script {
 public:
  static T* Instance() {
    State& s = state();
    if (s.applicationIsQuitting) return nullptr;
    // Recursive: the new component's Awake runs under the lock and may read Instance() again.
    std::lock_guard lock(s.lock);
    if (T* live = s.instance.Get()) return live;
    s.instance = engine::FindObjectOfType<T>();
    if (s.instance) {
      if (engine::FindObjectsOfType<T>().size() >= 2) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
            "the scene might fix it.");
      }
      return s.instance.Get();
    }
    engine::GameObject* go = engine::GameObject::Create("New Game Object");
    T* created = go->AddComponent<T>();
    s.instance = created;
    go->SetName("[singleton]" + engine::TypeName<T>());
    engine::KeepAcrossScenes(go);
    return s.instance.Get();
  }

  static bool applicationIsQuitting() { return state().applicationIsQuitting; }

 protected:
  void OnDestroy() override { state().applicationIsQuitting = true; }

 private:
  struct State {
    engine::Ref<T> instance;
    std::recursive_mutex lock;
    bool applicationIsQuitting = false;
  };
  static State& state() { return engine::RunLocal<State>(); }
};
