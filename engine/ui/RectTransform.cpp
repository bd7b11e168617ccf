/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position.
 * rect() depends on the parent's rect(), so a query may climb the chain of rect transforms, and
 * localPosition() adds the anchored position to a reference point in the parent's rectangle.
 * Setters end in Changed(), which raises a version shared by all rect transforms and so outdates
 * every cached rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

RectTransform* RectTransform::parentRect() const {
  Transform* p = parent();
  return p ? p->AsRectTransform() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
  const RectTransform* p = parentRect();
  return p ? p->rect().size() : Vector2{};
}

Vector2 RectTransform::AnchorReference() const {
  // Needs a rect transform as parent; both callers test parentRect() first.
  Rect pr = parentRect()->rect();
  return pr.min() + Vector2::Scale(pr.size(), Lerp2(anchorMin_, anchorMax_, pivot_));
}

Rect RectTransform::rect() const {
  const GameObject* parentObject = gameObject().parent();
  // One shared counter is enough because a change in any ancestor can alter this size; the price
  // is that one change makes every rectangle recompute on its next read.
  if (cachedVersion_ != geometryVersion_ || cachedParent_ != parentObject) {
    cachedRect_ = ComputeRect();
    cachedVersion_ = geometryVersion_;
    cachedParent_ = parentObject;
  }
  return cachedRect_;
}

Rect RectTransform::ComputeRect() const {
  Vector2 parentSize = ParentSize();
  // With a parent 400 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 200 + 20
  // = 220; a pivot of 0.5 then puts the left edge at -110.
  Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 RectTransform::localPosition() const {
  if (!parentRect()) return Transform::localPosition();
  Vector2 p = AnchorReference() + anchoredPosition_;
  return {p.x, p.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  if (!parentRect()) {
    Transform::SetLocalPosition(p);
    return;
  }
  // Exact inverse of localPosition(): the anchors stay and the anchored position absorbs the move.
  anchoredPosition_ = p.xy() - AnchorReference();
  z_ = p.z;
  Changed();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  anchorMin_ = v;
  Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  anchorMax_ = v;
  Changed();
}
void RectTransform::SetPivot(Vector2 v) {
  pivot_ = v;
  Changed();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  Changed();
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  anchoredPosition_ = v.xy();
  z_ = v.z;
  Changed();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  Changed();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // Moves the lower-left corner while the upper-right stays. From size 100, pivot 0.5 and position
  // 0, setting -30 gives offset 20, size 80 and position 10, so offsetMax() is still 50.
  Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
  Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 parentSize = ParentSize();
  // The part of the size that the anchors already supply. Size delta holds the rest and may be
  // negative: 300 wanted across a full 400 parent stores -100.
  float span = i == 0 ? parentSize.x * (anchorMax_.x - anchorMin_.x) : parentSize.y * (anchorMax_.y - anchorMin_.y);
  (i == 0 ? sizeDelta_.x : sizeDelta_.y) = size - span;
  Changed();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin()}, Vector3{r.xMin(), r.yMax()}, Vector3{r.xMax(), r.yMax()},
          Vector3{r.xMax(), r.yMin()}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  for (auto& c : corners) c = TransformPoint(c);
  return corners;
}

void RectTransform::Fields(FieldVisitor& v) {
  bool anchorsRead = false, sizeRead = false;
  v.Property("anchorMin", anchorMin_, [&](Vector2 a) {
    anchorMin_ = a;
    anchorsRead = true;
  });
  v.Property("anchorMax", anchorMax_, [&](Vector2 a) {
    anchorMax_ = a;
    anchorsRead = true;
  });
  // These callbacks write the members directly, leaving one Changed() at the end to cover them.
  v.Property("pivot", pivot_, [&](Vector2 p) { pivot_ = p; });
  v.Property("pos", anchoredPosition_, [&](Vector2 p) { anchoredPosition_ = p; });
  v.Property("size", sizeDelta_, [&](Vector2 s) {
    sizeDelta_ = s;
    sizeRead = true;
  });
  // Loading replaces the value whole: the angles are worked out only for writing.
  v.Property("rot", v.loading() ? Vector3{} : localEulerAngles(), [&](Vector3 e) { SetLocalEulerAngles(e); });
  v.Property("scale", localScale(), [&](Vector3 s) { SetLocalScale(s); });
  // Stretched anchors without a size fill the anchored span exactly.
  if (anchorsRead && !sizeRead) {
    // The default size delta is 100, which would make a stretched rectangle 100 larger than its
    // anchored span.
    if (anchorMin_.x != anchorMax_.x) sizeDelta_.x = 0.0f;
    if (anchorMin_.y != anchorMax_.y) sizeDelta_.y = 0.0f;
  }
  if (v.loading()) Changed();
}

}  // namespace engine
