// HorizontalOrVerticalLayoutGroup: places children in a row or a column with spacing; sizes
// them from their layout sizes when it controls the size, spreading spare room by flexibility.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool v) { forceExpand_[0] = v; }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool v) { forceExpand_[1] = v; }
  bool childControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool v) { control_[0] = v; }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool v) { control_[1] = v; }
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool v) { reverse_ = v; }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
  float spacing_ = 0.0f;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
  bool reverse_ = false;
};

}  // namespace engine
