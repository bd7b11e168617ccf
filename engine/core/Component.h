// Component: a part of a game object. Lifecycle hooks are virtual and called by the runtime.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;

// The per-frame hooks, each with its own update list.
enum class FrameHook : uint8_t { Fixed = 0, Update = 1, Late = 2 };
inline constexpr int kFrameHookCount = 3;
constexpr uint8_t HookBit(FrameHook h) { return static_cast<uint8_t>(1u << static_cast<unsigned>(h)); }

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  bool attached() const { return gameObject_ != nullptr; }  // false until added to an object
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
  // The frame hooks' default bodies note that the type leaves them out; the runtime then stops
  // visiting the component for that hook (overrides never call these).
  virtual void Update() { defaultHooks_ |= HookBit(FrameHook::Update); }
  virtual void LateUpdate() { defaultHooks_ |= HookBit(FrameHook::Late); }
  virtual void FixedUpdate() { defaultHooks_ |= HookBit(FrameHook::Fixed); }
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
  uint8_t defaultHooks_ = 0;  // frame hooks found at their default body
  int updateBucket_ = 0;
  int updateIndex_[kFrameHookCount] = {-1, -1, -1};  // position in each hook's list, -1 when absent
};

}  // namespace engine
