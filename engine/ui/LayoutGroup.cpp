/*
 * Provides what concrete layout groups share: the child list, the reported totals, and the
 * arithmetic for aligning and placing children. A group is registered with the rebuilder for its
 * whole lifetime. The horizontal input step collects the children, and later steps reuse that
 * list, so it has to run first in each rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutGroup::LayoutGroup() { LayoutRebuilder::Register(this); }
LayoutGroup::~LayoutGroup() { LayoutRebuilder::Unregister(this); }

// Requires the group's own transform to be a RectTransform.
RectTransform& LayoutGroup::rectTransform() const { return *transform().AsRectTransform(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // Rebuilt on each pass, since the list holds plain pointers to children that may have gone, been
  // disabled or begun ignoring layout.
  children_.clear();
  for (GameObject* child : gameObject().Children()) {
    if (!child->activeInHierarchy()) continue;
    RectTransform* rt = child->transform().AsRectTransform();
    if (rt && !LayoutUtility::IgnoresLayout(*rt)) children_.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  total_[axis] = {min, preferred, flexible};
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // The anchors run row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and
  // 5 / 3 = 1 gives 0.5 down. Reordering the enum would break this.
  int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  Rect r = rectTransform().rect();
  float available = axis == 0 ? r.width : r.height;
  // For width 200, padding 10 on each side and content 100, the surplus is 80; centred, the start
  // is 10 + 40 = 50. Content that is too large makes it negative, so centred content overhangs
  // both sides equally.
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  // With both anchors at the parent's top-left corner, the size delta is the child's size and its
  // position is measured from that corner.
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  Vector2 sizeDelta = child.sizeDelta();
  // A negative size keeps the child's current one.
  if (size >= 0.0f) (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
  child.SetSizeDelta(sizeDelta);
  float s = axis == 0 ? sizeDelta.x : sizeDelta.y;
  Vector2 p = child.anchoredPosition();
  Vector2 pivot = child.pivot();
  // The position refers to the pivot, and y points up while pos counts down from the top: pos 10,
  // size 40 and pivot 0.5 give x = 30 or y = -30.
  if (axis == 0) p.x = pos + s * pivot.x;
  else p.y = -pos - s * (1.0f - pivot.y);
  child.SetAnchoredPosition(p);
}

QUIMBEL_ENUM_NAMES(TextAnchor, {TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
                   {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
                   {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
                   {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
                   {TextAnchor::LowerRight, "LowerRight"})

void RectOffset::Fields(FieldVisitor& v) {
  v.Field("left", left);
  v.Field("right", right);
  v.Field("top", top);
  v.Field("bottom", bottom);
}

void LayoutGroup::Fields(FieldVisitor& v) {
  Script::Fields(v);
  v.Field("padding", padding_);
  v.Field("childAlignment", childAlignment_);
}

}  // namespace engine
