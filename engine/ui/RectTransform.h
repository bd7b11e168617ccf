// RectTransform: a UI transform placed by anchors inside its parent's rectangle. Its local
// position is derived from the anchors, pivot and anchored position whenever the parent is a
// rect transform; otherwise it behaves like a plain transform with a size.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform : public Transform {
 public:
  RectTransform() { ++geometryVersion_; }
  ~RectTransform() override { ++geometryVersion_; }
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, z_}; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetPivot(Vector2 v);  // keeps the anchored position (the rectangle moves around it)
  void SetAnchoredPosition(Vector2 v);
  void SetAnchoredPosition3D(Vector3 v);
  void SetSizeDelta(Vector2 v);

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // Lower-left and upper-right corner offsets from the anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Resizes along one axis so that rect() has that size, keeping anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;

  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 p) override;

  // The parent's rect transform (null when the parent is missing or a plain transform).
  RectTransform* parentRect() const;

  RectTransform* AsRectTransform() override { return this; }
  const RectTransform* AsRectTransform() const override { return this; }

 protected:
  void ParentChanged() override { ++geometryVersion_; }

 private:
  Vector2 ParentSize() const;
  Vector2 AnchorReference() const;  // the pivot's anchor point in the parent's local space
  void Changed() {
    ++geometryVersion_;
    MarkWorldDirty();
  }
  Rect ComputeRect() const;

  // rect() is cached until any rect transform changes, is made or destroyed, or this one moves
  // to another parent (hit tests read thousands of rects per event).
  static inline uint64_t geometryVersion_ = 1;
  mutable Rect cachedRect_{};
  mutable uint64_t cachedVersion_ = 0;
  mutable const GameObject* cachedParent_ = nullptr;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  float z_ = 0.0f;
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
