// GameObject: a named node of the scene with a transform, ordered children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// Owns its children and components; parent_ and transform_ are plain back pointers. The
// constructor is private so that nodes come from CreateWith, which links them into the scene.
// activeInHierarchy_ caches activeSelf_ combined with the state of the ancestors, so it must be
// brought up to date down the tree whenever either changes.
class GameObject final : public Object {
 public:
  // A new active object under parent (a root when null); TTransform is Transform or a subclass.
  template <class TTransform = Transform>
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr) {
    return CreateWith(std::move(name), parent, std::make_unique<TTransform>());
  }
  static GameObject* CreateWith(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);  // OnEnable/OnDisable run inside, cascading to children

  Transform& transform() const { return *transform_; }
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  GameObject* FindChild(std::string_view name) const;  // a direct child by name
  std::vector<GameObject*> Children() const;
  std::string path() const;  // "Canvas/HomePanel"
  bool destroyPending() const { return destroyPending_; }
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    // On an active object outside a load batch, Awake and OnEnable run inside this call. Values
    // the caller sets on the returned pointer come too late for them; pass those as constructor
    // arguments.
    Attach(std::move(c), typeid(T));
    return raw;
  }
  Component* AddComponentOwned(std::unique_ptr<Component> component);  // for factories

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  int ComponentIndex(const Component* c) const;

  // Scene-wide lookups.
  static GameObject* Find(std::string_view name);  // an active object anywhere by name
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Depth-first pre-order walk of this object and its descendants.
  template <class F>
  void Walk(F&& visit, bool includeInactive = true) const {
    // An inactive node ends its whole branch, so its descendants are not visited either.
    if (!includeInactive && !activeInHierarchy_) return;
    visit(const_cast<GameObject*>(this));
    // Goes by index and rereads the size, so a visitor may append children: they are visited too,
    // where an iterator could be left dangling by a reallocation.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit, includeInactive);
  }

 private:
  friend class Lifecycle;
  friend class Transform;
  friend void KeepAcrossScenes(GameObject*);
  GameObject() = default;
  void Attach(std::unique_ptr<Component> c, const std::type_info& type);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Starts false and is set by CreateWith from the parent; after that SetActive and the Lifecycle
  // keep it.
  bool activeInHierarchy_ = false;
  // Set when a destroy is queued, which makes a second request do nothing. A delayed destroy sets
  // it only once it falls due.
  bool destroyPending_ = false;
  // Set on the whole subtree when DestroyNow begins, so hooks that ask for the same destroy again
  // return at once.
  bool destroying_ = false;
  bool dontDestroyOnLoad_ = false;
  // Null for a root, whose owner is the Lifecycle's root list.
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
};

// Destroy at the end of the frame (after a delay of scaled seconds when given).
void Destroy(GameObject* object, float delay = 0.0f);
// A transform is refused with a warning; it goes only with its object.
void Destroy(Component* component);
// Runs OnDisable and OnDestroy and frees the object before returning, so the caller's pointer must
// not be used afterwards.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
void KeepAcrossScenes(GameObject* object);

// All root objects of the scene, in order.
std::vector<GameObject*> SceneRoots();

// ---- queries ----

template <class T>
T* GameObject::GetComponent() const {
  // Searches in attach order, so the first of several matches wins and the transform is tested
  // before the rest.
  for (const auto& c : components_)
    if (auto* t = As<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = As<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // An inactive object hides its whole subtree from the search, as in Walk.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  // The object's own components come before those of its children, and each child's branch is
  // finished before the next child.
  if (auto* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  Walk(
      [&](GameObject* g) {
        // Several matches on one object are all taken, in attach order.
        for (const auto& c : g->components_)
          if (auto* t = As<T>(c.get())) out.push_back(t);
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* g = this; g; g = g->parent_) {
    // Skips this level but keeps climbing: from an inactive object under an active parent, the
    // parent's component is still found.
    if (!includeInactive && !g->activeInHierarchy_) continue;
    if (auto* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}

// The Component forwarders are defined here because their bodies need the full GameObject. They
// read gameObject_ directly, so they work only once the component is attached, not in its
// constructor.
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool i) const {
  return gameObject_->GetComponentInChildren<T>(i);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool i) const {
  return gameObject_->GetComponentsInChildren<T>(i);
}
template <class T>
T* Component::GetComponentInParent(bool i) const {
  return gameObject_->GetComponentInParent<T>(i);
}

// The first component of a type on an active object (or any object), in scene pre-order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  // Goes over a copied list of roots and stops at the first root that has a match.
  for (GameObject* root : SceneRoots()) {
    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

// All components of a type, in scene pre-order (derived types and interfaces match).
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (GameObject* root : SceneRoots()) {
    // Appending root by root keeps the scene's pre-order across the whole result.
    auto part = root->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

}  // namespace engine
