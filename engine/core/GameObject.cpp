/*
 * Creates scene nodes, switches them on and off, and answers lookups by name, tag and path. A new
 * node joins its parent's child list, or the runtime's root list, before its transform is
 * attached. Components go through Attach, which stores them and hands them to the Lifecycle for
 * their handle and their wake. SetActive changes the node's own flag and leaves hooks to the
 * Lifecycle, except in a load batch, where it only recomputes flags.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRevision.h"

namespace engine {

GameObject* GameObject::CreateWith(std::string name, GameObject* parent, std::unique_ptr<Transform> transform) {
  Runtime& rt = Runtime::Current();
  std::unique_ptr<GameObject> owned(new GameObject());
  GameObject* go = owned.get();
  go->name_ = std::move(name);
  go->parent_ = parent;
  // The handle has to exist before Attach below, which can run Awake: a Ref taken to this object
  // there needs it.
  go->RegisterHandle();
  // activeSelf_ starts true, so the parent's state alone decides. Under an inactive parent the
  // components stay asleep until ActivateTree reaches them.
  go->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  (parent ? parent->children_ : rt.lifecycle().roots()).push_back(std::move(owned));
  // Taken before ownership moves into components_; being attached first makes the transform entry
  // 0.
  go->transform_ = transform.get();
  go->Attach(std::move(transform), typeid(Transform));
  return go;
}

GameObject::~GameObject() {
  // Children first, then components in reverse order; handles are released by ~Object.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[index].get();
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

std::string GameObject::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

// -1 when the component is not on this object.
int GameObject::ComponentIndex(const Component* c) const {
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i].get() == c) return static_cast<int>(i);
  return -1;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  SceneRevision::Bump();
  Runtime& rt = Runtime::Current();
  bool parentActive = !parent_ || parent_->activeInHierarchy_;
  // No hooks run in a batch. The walk is pre-order, so each child reads a parent flag that is
  // already updated: with the parent off, a child whose activeSelf_ is true still becomes
  // inactive.
  if (rt.inLoadBatch()) {
    Walk([&](GameObject* g) {
      g->activeInHierarchy_ = (g == this ? parentActive : g->parent_->activeInHierarchy_) && g->activeSelf_;
    });
    return;
  }
  // Switching on a child of an inactive parent stops at activeSelf_; it wakes later, when the
  // parent's ActivateTree comes to it.
  if (value && parentActive && !activeInHierarchy_) rt.lifecycle().ActivateTree(this);
  if (!value && activeInHierarchy_) rt.lifecycle().DeactivateTree(this);
}

void GameObject::Attach(std::unique_ptr<Component> c, const std::type_info& type) {
  Component* raw = c.get();
  // The owner link and the list entry come before AttachComponent, since that call may run Awake
  // at once.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  Runtime::Current().lifecycle().AttachComponent(this, raw, type);
}

Component* GameObject::AddComponentOwned(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The dynamic type, so a component that a factory returns as a plain Component gets its own
  // class's execution order.
  const std::type_info& type = typeid(*raw);
  Attach(std::move(component), type);
  return raw;
}

GameObject* GameObject::Find(std::string_view name) {
  for (const auto& root : Runtime::Current().roots()) {
    GameObject* found = nullptr;
    // Walk cannot stop early, so the test on found keeps the first match in pre-order.
    root->Walk(
        [&](GameObject* g) {
          if (!found && g->name_ == name) found = g;
        },
        false);
    if (found) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (const auto& root : Runtime::Current().roots())
    root->Walk(
        [&](GameObject* g) {
          if (g->tag_ == tag) out.push_back(g);
        },
        false);
  return out;
}

std::vector<GameObject*> SceneRoots() {
  std::vector<GameObject*> out;
  Runtime* rt = Runtime::TryCurrent();
  if (!rt) return out;
  for (const auto& r : rt->roots()) out.push_back(r.get());
  return out;
}

void KeepAcrossScenes(GameObject* object) {
  if (object) object->dontDestroyOnLoad_ = true;
}

}  // namespace engine
