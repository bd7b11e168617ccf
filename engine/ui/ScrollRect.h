// ScrollRect: drags its content inside a viewport. Releasing keeps a velocity that decays with
// inertia; content dragged past its bounds springs back (elastic) or stops there (clamped).
// The normalised position is 0 at the left/bottom and 1 at the right/top.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Declares a script that takes drag and scroll events through five handler interfaces and has its
// own LateUpdate step for each frame. The inline setters only store a value, so changing a setting
// or a rectangle does not move the content or refresh the cached bounds by itself. Position writes
// for a single axis share SetNormalized, with the axis passed as an index. The view and content
// bounds are a mutable cache that const code may refresh, while a second, non-mutable set holds
// earlier values.
class RectTransform;

class ScrollRect : public Script,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Event<Vector2> onValueChanged;  // the normalised position, whenever the view moves

  RectTransform* content() const { return content_.Get(); }
  // Replaces only the reference: velocity, drag state and cached bounds from the former content
  // stay as they were.
  void SetContent(RectTransform* rt) { content_ = rt; }
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* rt) { viewport_ = rt; }
  RectTransform* viewRect() const;  // the viewport, or this object's rectangle
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return decelerationRate_; }  // velocity kept per second
  void SetDecelerationRate(float r) { decelerationRate_ = r; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
  Vector2 velocity() const { return velocity_; }  // content units per second
  void SetVelocity(Vector2 v) { velocity_ = v; }
  // Clears the velocity and nothing else; a drag in progress stays in progress and the content
  // keeps its position.
  void StopMovement() { velocity_ = {}; }

  // Both axes are queried again at each call, so no normalised value is stored that could go
  // stale.
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const;
  // Axis 0 is horizontal and 1 is vertical, here and in the other methods that take an axis.
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    // Compares the floats exactly, with no tolerance, so even a tiny change in a corner makes two
    // bounds differ.
    bool operator==(const Bounds&) const = default;
  };
  // Const so that const getters can call it; that is why the two bounds it may write are mutable.
  void UpdateBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalized(float value, int axis);
  float Normalized(int axis) const;
  void UpdatePrevData();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  // As the share of velocity kept per second, 0.135 takes 1000 units per second down to 135 after
  // one second and to about 18 after two.
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1.0f;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  mutable Bounds viewBounds_;
  mutable Bounds contentBounds_;
  Bounds prevViewBounds_;
  Bounds prevContentBounds_;
  Vector2 prevPosition_;
  // False until a first snapshot exists; before that the prev fields hold only their defaults and
  // mean nothing.
  bool hasPrev_ = false;
};

}  // namespace engine
