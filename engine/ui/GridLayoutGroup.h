// GridLayoutGroup: children in equal cells, filled row by row (or column by column) from a
// start corner, with an optional fixed number of columns or rows.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s) { cellSize_ = s; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) { spacing_ = s; }
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner c) { startCorner_ = c; }
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis a) { startAxis_ = a; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; }
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
