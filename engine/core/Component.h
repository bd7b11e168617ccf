// Component: a part of a game object. Lifecycle hooks are virtual and called by the runtime.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // Queries on the same object and its hierarchy (defined in GameObject.h).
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
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }

  // Serialized fields (scenes, prefabs, clones, dumps). The default has none.
  virtual void Fields(FieldVisitor& visitor) {}

  int executionOrder() const { return order_; }
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  std::string path() const;  // the object's hierarchy path, "Canvas/HomePanel"

 protected:
  // Lifecycle hooks: the platform's order and semantics (see Runtime).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTransformParentChanged() {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Runtime;  // calls the frame and app hooks
  friend class Behaviour;
  friend class Transform;

  GameObject* gameObject_ = nullptr;
  int order_ = 0;
  uint64_t sequence_ = 0;
  bool awoken_ = false;
  bool started_ = false;
  bool hooksEnabled_ = false;  // OnEnable ran and OnDisable has not
  bool inStartQueue_ = false;
  bool destroyPending_ = false;
  int updateBucket_ = 0;
  int updateIndex_ = -1;
};

}  // namespace engine
