// Instantiate: a copy of a live object and its subtree, made through the components' Fields.
// References into the original subtree point into the copy; references outside are kept. Field
// values are copied directly from the original's members; a component whose fields do not
// declare the same way on both sides is copied through JSON, as a save and a load would.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {

// The copy is named "<name>(Clone)" and placed under parent (a root when null) with the
// original's local transform values; it wakes after every field is set.
GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);
// The same with the way field values travel chosen (Json: every field written and read back,
// the reference the direct copy is checked against).
enum class CopyPath { Direct, Json };
GameObject* Instantiate(GameObject* original, GameObject* parent, CopyPath path);

// Copies the component's object; returns the copy's matching component.
template <class T>
T* Instantiate(T* original, GameObject* parent = nullptr) requires std::is_base_of_v<Component, T> {
  if (!original) return nullptr;
  int index = original->gameObject().ComponentIndex(original);
  GameObject* copy = Instantiate(&original->gameObject(), parent);
  if (!copy || index < 0 || index >= static_cast<int>(copy->components().size())) return nullptr;
  return dynamic_cast<T*>(copy->components()[index].get());
}

}  // namespace engine
