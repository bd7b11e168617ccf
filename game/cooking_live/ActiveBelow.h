// ActiveBelow: the components of a type under an object whose objects are active in themselves
// up to that object, in hierarchy order. While an object is being activated its own hooks run
// before its children are marked active, so "active at that moment" is read from the flags.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

template <class T>
std::vector<T*> ActiveBelow(const engine::GameObject& root) {
  std::vector<T*> out;
  for (T* c : root.GetComponentsInChildren<T>(true)) {
    bool active = true;
    for (const engine::Transform* t = &c->transform(); t && &t->gameObject() != &root; t = t->parent())
      active = active && t->gameObject().activeSelf();
    if (active) out.push_back(c);
  }
  return out;
}
