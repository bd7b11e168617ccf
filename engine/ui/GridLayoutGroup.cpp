/*
 * Computes the size a grid asks for and then places its children in equal cells. The column and
 * row counts come from the constraint or, when flexible, from how many cells fit the rectangle.
 * The flexible height request reads the current width, so the width has to be settled before the
 * vertical calculation. Positions on both axes are set in the vertical layout pass, because a
 * child's cell depends on columns and rows together.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up, so a partly filled line counts as a whole one: 7 children in lines of 3 give (7 + 2)
// / 3 = 3.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
// Cells that fit along a length.
int Fit(float length, float padding, float cell, float spacing) {
  if (cell + spacing <= 0.0f) return INT_MAX;
  // n cells have only n - 1 gaps, so one spacing is added before dividing: length 320, cell 100
  // and spacing 10 give 330 / 110 = 3. The 0.001 keeps a rounding error from losing a cell that
  // fits exactly, and at least one cell is always reported.
  return std::max(1, static_cast<int>(std::floor((length - padding + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren().size());
  int minColumns = 1, preferredColumns = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintCount_);
  } else {
    // Prefers a roughly square grid: 7 children ask for 3 columns, while the minimum stays at one.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const float pad = static_cast<float>(padding().horizontal());
  // Each column brings one spacing and the surplus one is taken off: padding 20 and 3 columns of
  // 100 with spacing 10 give 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren().size());
  int minRows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    int columns =
        Fit(rectTransform().rect().width, static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
    minRows = CeilDiv(count, columns);
  }
  const float pad = static_cast<float>(padding().vertical());
  float h = pad + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  for (RectTransform* child : rectChildren()) {
    // Only anchors and size are set here; both anchors share one point, and SetLayoutVertical does
    // the positioning.
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({0, 1});
    child->SetSizeDelta(cellSize_);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  const auto& children = rectChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const Rect r = rectTransform().rect();
  int columns = 1, rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraintCount_;
    rows = std::max(1, CeilDiv(count, columns));
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
    columns = std::max(1, CeilDiv(count, rows));
  } else {
    columns = Fit(r.width, static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
    rows = Fit(r.height, static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
  }
  const bool byRow = startAxis_ == Axis::Horizontal;
  // perMain is the number of cells in a line along the start axis, and lines is how many such
  // lines the children need.
  const int perMain = std::max(1, byRow ? columns : rows);
  const int lines = CeilDiv(count, perMain);
  // Limits the block to the cells in use, so that alignment works on what is visible: 2 children
  // in a row with room for 3 columns are aligned as a block 2 wide.
  const int usedX = byRow ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
  const int usedY = byRow ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);
  const Vector2 required{usedX * cellSize_.x + (usedX - 1) * spacing_.x,
                         usedY * cellSize_.y + (usedY - 1) * spacing_.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  // Relies on the order of the Corner values: odd ones are on the right, and 2 and 3 are at the
  // bottom. With 3 columns in use, a right corner turns x = 0 into 2.
  const int corner = static_cast<int>(startCorner_);
  for (int i = 0; i < count; ++i) {
    int x = byRow ? i % perMain : i / perMain;
    int y = byRow ? i / perMain : i % perMain;
    if (corner % 2 == 1) x = usedX - 1 - x;
    if (corner / 2 == 1) y = usedY - 1 - y;
    SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
    SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
  }
}

QUIMBEL_ENUM_NAMES(GridLayoutGroup::Corner, {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
                   {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
                   {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
                   {GridLayoutGroup::Corner::LowerRight, "LowerRight"})
QUIMBEL_ENUM_NAMES(GridLayoutGroup::Axis, {GridLayoutGroup::Axis::Horizontal, "Horizontal"},
                   {GridLayoutGroup::Axis::Vertical, "Vertical"})
QUIMBEL_ENUM_NAMES(GridLayoutGroup::Constraint, {GridLayoutGroup::Constraint::Flexible, "Flexible"},
                   {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
                   {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"})

void GridLayoutGroup::Fields(FieldVisitor& v) {
  LayoutGroup::Fields(v);
  v.Field("cellSize", cellSize_);
  v.Field("spacing", spacing_);
  v.Field("startCorner", startCorner_);
  v.Field("startAxis", startAxis_);
  v.Field("constraint", constraint_);
  // Goes through the setter so that a loaded count below 1 becomes 1.
  v.Property("constraintCount", constraintCount_, [&](int n) { SetConstraintCount(n); });
}

}  // namespace engine
