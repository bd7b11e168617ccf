// LayoutGroup: the base of layout groups. It places its active children (those not ignoring
// layout) inside its rectangle minus padding, aligned by childAlignment, and reports the
// sizes it needs as a layout element.
#pragma once

#include <vector>

#include "engine/core/Script.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  void Fields(FieldVisitor& v);
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class LayoutGroup : public Script, public ILayoutElement, public ILayoutGroup {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  LayoutGroup();
  ~LayoutGroup() override;

  const RectOffset& padding() const { return padding_; }
  void SetPadding(RectOffset p) { padding_ = p; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

  void CalculateLayoutInputHorizontal() override;  // collects the children; subclasses add sizes
  float minWidth() const override { return total_[0].min; }
  float preferredWidth() const override { return total_[0].preferred; }
  float flexibleWidth() const override { return total_[0].flexible; }
  float minHeight() const override { return total_[1].min; }
  float preferredHeight() const override { return total_[1].preferred; }
  float flexibleHeight() const override { return total_[1].flexible; }

 protected:
  RectTransform& rectTransform() const;
  const std::vector<RectTransform*>& rectChildren() const { return children_; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float totalMin(int axis) const { return total_[axis].min; }
  float totalPreferred(int axis) const { return total_[axis].preferred; }
  float totalFlexible(int axis) const { return total_[axis].flexible; }
  float GetAlignmentOnAxis(int axis) const;  // 0, 0.5 or 1 (top is 0 vertically)
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Anchors the child to the top-left and places it along one axis, optionally sizing it.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);

 private:
  struct Total {
    float min = 0, preferred = 0, flexible = 0;
  };
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> children_;
  Total total_[2];
};

}  // namespace engine
