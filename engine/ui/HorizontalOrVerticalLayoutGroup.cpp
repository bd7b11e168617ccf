/*
 * Lays out children in a single line, with the same code serving rows and columns: axis selects x
 * or y, and isVertical tells whether that axis runs along the line or across it. CalcAlongAxis
 * adds sizes up along the line and takes the largest across it. SetChildrenAlongAxis divides the
 * actual size using those stored totals, so the calculation for an axis must come before its
 * placement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size is not controlled reports its own size as both minimum and preferred, so
  // its slot never shrinks below that.
  if (!control_[axis]) {
    min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Applies to uncontrolled children too: their slot takes a share of the surplus while their own
  // size stays as it is.
  if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
  // True when the axis runs across the line: x for a vertical group, y for a horizontal one.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  for (const RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !children.empty()) {
    // The loop added a spacing after every child, but the last has no gap behind it: sizes 50 and
    // 70, spacing 10 and padding 20 give 20 + 60 + 80 - 10 = 150.
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const Rect r = rectTransform().rect();
  const float size = axis == 0 ? r.width : r.height;
  const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  // Reversed in a copy, which leaves the group's own list in order.
  std::vector<RectTransform*> children = rectChildren();
  if (reverse_) std::reverse(children.begin(), children.end());

  if (alongOtherAxis) {
    const float inner = size - padding;
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, min, preferred, flexible);
      // With size 200, padding 20, minimum 30 and preferred 100, a rigid child gets 100 and a
      // flexible one the full inner 180.
      float required = Clamp(inner, min, flexible > 0.0f ? size : preferred);
      float start = GetStartOffset(axis, required);
      if (control_[axis]) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? this->padding().left : this->padding().top);
  float flexibleMultiplier = 0.0f;
  const float surplus = size - totalPreferred(axis);
  // Surplus either moves the whole block by its alignment, when nothing is flexible, or is shared
  // out by weight: 60 spare over a total of 3 adds 20 per unit.
  if (surplus > 0.0f) {
    if (totalFlexible(axis) == 0.0f) pos = GetStartOffset(axis, totalPreferred(axis) - padding);
    else if (totalFlexible(axis) > 0.0f) flexibleMultiplier = surplus / totalFlexible(axis);
  }
  float minMaxLerp = 0.0f;
  // The test avoids dividing by zero. Between the totals, children grow in step: minimum 100,
  // preferred 200 and size 150 give 0.5, so each sits halfway. Below the minimum the factor is 0,
  // and children keep their minimum and overflow.
  if (totalMin(axis) != totalPreferred(axis))
    minMaxLerp = Clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, min, preferred, flexible);
    float childSize = LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      // The child keeps its size and is aligned inside its slot: slot 100, own size 60 and
      // alignment 0.5 shift it by 20.
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
    }
    // Advances by the slot, not the child's own size, so uncontrolled children keep the planned
    // distribution.
    pos += childSize + spacing_;
  }
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
  LayoutGroup::Fields(v);
  v.Field("spacing", spacing_);
  // Index 0 is width and 1 is height, matching the axis argument used above.
  v.Field("childForceExpandWidth", forceExpand_[0]);
  v.Field("childForceExpandHeight", forceExpand_[1]);
  v.Field("childControlWidth", control_[0]);
  v.Field("childControlHeight", control_[1]);
  v.Field("reverseArrangement", reverse_);
}

}  // namespace engine
