// Transform: position, rotation and scale relative to the parent, and the hierarchy.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class RectTransform;

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override = default;

  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 p);
  Vector3 position() const;
  void SetPosition(Vector3 p);

  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  Vector3 lossyScale() const;

  // Position, rotation and scale in world space at once (one look at the cached pose).
  void GetWorldPose(Vector3& position, Quaternion& rotation, Vector3& scale) const;

  Vector3 TransformPoint(Vector3 local) const;         // local space -> world
  Vector3 InverseTransformPoint(Vector3 world) const;  // world -> local space

  // Hierarchy.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view path) const;  // a direct child by name, or "a/b" down the tree
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;

  // The rect transform this is, without a cast (null for a plain transform).
  virtual RectTransform* AsRectTransform() { return nullptr; }
  virtual const RectTransform* AsRectTransform() const { return nullptr; }

 protected:
  // Local position derived by subclasses (rect transforms) must invalidate the world cache.
  void MarkWorldDirty() const;
  // Called after the transform moved to another parent, before parent-changed hooks run.
  virtual void ParentChanged() {}

 private:
  struct World {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
  };
  const World& world() const;

  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  mutable World world_{};
  mutable bool worldDirty_ = true;
};

}  // namespace engine
