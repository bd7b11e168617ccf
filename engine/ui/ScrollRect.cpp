/*
 * Scrolls content inside a view by drag, wheel and per-frame motion. The work is done on
 * viewBounds_ and contentBounds_, both in the view's local space, and UpdateBounds() must refresh
 * them before CalculateOffset() is used. During a drag OnDrag places the content and LateUpdate
 * measures its velocity; after release LateUpdate lets it coast or springs it back. LateUpdate
 * then compares the result with the previous snapshot to decide whether to raise onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Critically damped spring towards target (the platform's SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Polynomial approximation of exp(-x). It stays between 0 and 1 for any positive x, so a long
  // frame cannot make the spring diverge.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // A step that reaches or passes the target is pinned to it, which leaves a velocity of 0. dt
  // must be above zero, which LateUpdate checks before calling.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / dt;
  }
  return output;
}

// How far content dragged past its bounds moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0.0f) return 0.0f;
  // Being 100 over in a view of 500 gives about 50. The magnitude approaches viewSize but stays
  // below it, and the sign follows overStretching.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.Get()) return v;
  // Without a viewport the object's own rectangle is the view. This can be null on a plain
  // transform, hence the checks in the callers.
  return transform().AsRectTransform();
}

void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  RectTransform* content = content_.Get();
  if (!view) return;
  Rect vr = view->rect();
  viewBounds_ = {vr.min(), vr.max()};
  if (!content) {
    contentBounds_ = {};
    return;
  }
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi{-lo.x, -lo.y};
  for (const Vector3& corner : content->GetWorldCorners()) {
    // Going through world space accounts for the content's scale and rotation; the result is the
    // axis-aligned box around its corners.
    Vector2 p = view->InverseTransformPoint(corner).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view is treated as view-sized, placed by its pivot.
  Vector2 size = hi - lo;
  Vector2 center = (lo + hi) * 0.5f;
  Vector2 excess = viewBounds_.size() - size;
  Vector2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (At(excess, axis) <= 0.0f) continue;
    // Content 100 tall in a view of 300 has an excess of 200. With pivot y at 1 the centre drops
    // by 100, so the top edge stays put and the padding goes below.
    At(center, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
    At(size, axis) = At(viewBounds_.size(), axis);
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction to add to a move of delta so that no gap opens between content and view
// edges. With the view at 0 to 100 and content at 0 to 300, a delta of 20 on x gives -20. A
// disabled axis yields 0, and so does Unrestricted movement.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Vector2 lo = contentBounds_.min;
  Vector2 hi = contentBounds_.max;
  if (horizontal_) {
    lo.x += delta.x;
    hi.x += delta.x;
    if (lo.x > viewBounds_.min.x) offset.x = viewBounds_.min.x - lo.x;
    else if (hi.x < viewBounds_.max.x) offset.x = viewBounds_.max.x - hi.x;
  }
  if (vertical_) {
    lo.y += delta.y;
    hi.y += delta.y;
    if (hi.y < viewBounds_.max.y) offset.y = viewBounds_.max.y - hi.y;
    else if (lo.y > viewBounds_.min.y) offset.y = viewBounds_.min.y - lo.y;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Vector2 current = content->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  // An unchanged position must not reach the setter, which would outdate every cached rectangle.
  if (position == current) return;
  content->SetAnchoredPosition(position);
  UpdateBounds();
}

// Dropping the velocity here stops coasting content even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* view = viewRect();
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !view || !content_) return;
  UpdateBounds();
  // The pointer and content starting points are kept together so that OnDrag works from the total
  // displacement and does not add up rounding errors from single events.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position, e.pressEventCamera(), pointerStartLocal_);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* view = viewRect();
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !view || !content_)
    return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position, e.pressEventCamera(), local)) return;
  UpdateBounds();
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  // Adding the offset puts the content exactly at its limit, where Clamped stops. Elastic then
  // gives part of the overshoot back: 100 past the edge of a 500 view has offset -100 and ends
  // about 50 past it.
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  delta.y *= -1.0f;  // wheel down is positive; content up is positive
  if (vertical_ && !horizontal_) {
    // With one scroll axis, the stronger wheel component drives it: on a vertical list {5, -1}
    // becomes {0, 5}.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  // Elastic content may overshoot here, and LateUpdate springs it back.
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
  // A drag flag left set would keep LateUpdate from coasting or springing back after the object is
  // enabled again.
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  // A zero delta measures how far the content is out of bounds right now.
  Vector2 offset = CalculateOffset({});
  // Both the spring and the velocity measurement divide by dt.
  if (dt > 0.0f) {
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
      Vector2 position = content->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        float& v = At(velocity_, axis);
        // Each axis chooses for itself: springing back comes before coasting, and without inertia
        // the velocity is dropped.
        if (movementType_ == MovementType::Elastic && At(offset, axis) != 0.0f) {
          float current = At(content->anchoredPosition(), axis);
          At(position, axis) = SmoothDamp(current, current + At(offset, axis), v, elasticity_, dt);
          if (std::fabs(v) < 1.0f) v = 0.0f;
        } else if (inertia_) {
          // The rate is the share of speed kept per second, independent of frame rate: at 0.1, a
          // speed of 1000 falls to 100 after one second.
          v *= std::pow(decelerationRate_, dt);
          if (std::fabs(v) < 1.0f) v = 0.0f;
          At(position, axis) += v * dt;
        } else {
          v = 0.0f;
        }
      }
      if (movementType_ == MovementType::Clamped) {
        offset = CalculateOffset(position - content->anchoredPosition());
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
      Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
      // Blends towards the measured speed to smooth out jerky input. A dt of 0.02 takes over a
      // fifth of the new value, 0.1 or more takes all of it, and holding still lets the velocity
      // fade before release.
      velocity_ = Vector2::Lerp(velocity_, newVelocity, Clamp01(dt * 10.0f));
    }
  }
  if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      content->anchoredPosition() != prevPosition_) {
    // The first pass has nothing to compare with, so it only records the snapshot. Later a change
    // of bounds counts as well as a move.
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    UpdatePrevData();
  }
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* content = content_.Get()) prevPosition_ = content->anchoredPosition();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

float ScrollRect::Normalized(int axis) const {
  UpdateBounds();
  float contentSize = At(contentBounds_.size(), axis);
  float viewSize = At(viewBounds_.size(), axis);
  float viewMin = At(viewBounds_.min, axis);
  float contentMin = At(contentBounds_.min, axis);
  // Nothing is hidden, so the fraction would divide by zero or a negative value; the answer is one
  // end or the other.
  if (contentSize <= viewSize || Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
  // A view at 0 to 100 over content at -50 to 250 gives 50 / 200 = 0.25.
  return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalized(v.x, 0);
  SetNormalized(v.y, 1);
}

void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content) return;
  UpdateBounds();
  float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  // Inverse of Normalized(): 0.25 with 200 hidden and the view starting at 0 puts the content's
  // minimum at -50. The value is not limited to 0..1.
  float contentMinTarget = At(viewBounds_.min, axis) - value * hidden;
  Vector3 local = content->localPosition();
  float current = axis == 0 ? local.x : local.y;
  float wanted = current + contentMinTarget - At(contentBounds_.min, axis);
  if (std::fabs(current - wanted) > 0.01f) {
    (axis == 0 ? local.x : local.y) = wanted;
    content->SetLocalPosition(local);
    // Leftover velocity would carry the content away from the position just set.
    At(velocity_, axis) = 0.0f;
    UpdateBounds();
  }
}

QUIMBEL_ENUM_NAMES(ScrollRect::MovementType, {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
                   {ScrollRect::MovementType::Elastic, "Elastic"}, {ScrollRect::MovementType::Clamped, "Clamped"})

void ScrollRect::Fields(FieldVisitor& v) {
  // Only settings are visited; bounds and snapshot are runtime state that LateUpdate rebuilds.
  Script::Fields(v);
  v.Field("content", content_);
  v.Field("viewport", viewport_);
  v.Field("horizontal", horizontal_);
  v.Field("vertical", vertical_);
  v.Field("movementType", movementType_);
  v.Field("elasticity", elasticity_);
  v.Field("inertia", inertia_);
  v.Field("decelerationRate", decelerationRate_);
  v.Field("scrollSensitivity", scrollSensitivity_);
}

}  // namespace engine
