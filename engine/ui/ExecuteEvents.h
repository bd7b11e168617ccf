// Delivery of UI events to the handler components of an object, each call guarded so that a
// throwing handler is logged and the rest of the frame goes on.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine::ExecuteEvents {

// Whether the component may receive events (a disabled behaviour may not).
inline bool Receives(const Component* c) {
  auto* b = As<Behaviour>(c);
  return !b || b->isActiveAndEnabled();
}

template <class I>
bool CanHandle(const GameObject* go) {
  if (!go || !go->activeInHierarchy()) return false;
  for (const auto& c : go->components())
    if (As<I>(c.get()) && Receives(c.get())) return true;
  return false;
}

// Calls f(handler) on every receiving I on the object; true when there was one.
template <class I, class F>
bool Execute(GameObject* go, const char* hook, F&& f) {
  if (!go || !go->activeInHierarchy()) return false;
  std::vector<Ref<Component>> targets;
  for (const auto& c : go->components())
    if (As<I>(c.get())) targets.emplace_back(c.get());
  bool handled = false;
  for (auto& ref : targets) {
    Component* c = ref.Get();
    if (!c || !Receives(c)) continue;
    handled = true;
    I* handler = As<I>(c);
    GuardedCall(hook, c, [&] { f(*handler); });
  }
  return handled;
}

// The object itself or its nearest ancestor that can handle I.
template <class I>
GameObject* GetEventHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parent())
    if (CanHandle<I>(g)) return g;
  return nullptr;
}

// Sends to the nearest handler of I at or above the object; returns that object.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* go, const char* hook, F&& f) {
  GameObject* target = GetEventHandler<I>(go);
  if (target) Execute<I>(target, hook, f);
  return target;
}

}  // namespace engine::ExecuteEvents
