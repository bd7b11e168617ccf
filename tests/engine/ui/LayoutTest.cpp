// Layout groups, the content size fitter and when layout runs.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using Floats = std::vector<float>;

class LayoutTest : public uitest::UiTest {
 protected:
  // Each child's lower-left corner relative to the group's upper-left corner, and its size.
  struct Placed {
    float left, top, width, height;
    bool operator==(const Placed&) const = default;
  };
  // Measures the left edge from the group's left and the top edge downwards from the group's top:
  // corner 0 is the lower left and corner 1 the upper left. Inactive children are included, so an
  // index here is the child index.
  static std::vector<Placed> Placement(RectTransform& group) {
    auto g = group.GetWorldCorners();
    std::vector<Placed> out;
    for (int i = 0; i < group.childCount(); ++i) {
      auto* c = group.GetChild(i)->AsRectTransform();
      auto k = c->GetWorldCorners();
      out.push_back({k[0].x - g[1].x, g[1].y - k[1].y, c->rect().width, c->rect().height});
    }
    return out;
  }
};

// Padding and two gaps leave 600 - 20 - 40 = 540 for the children, who prefer 300, so 240 is
// spare. Centring puts half of it in front: 10 + 120 = 130. One flexible child takes it whole: 150
// + 240 = 390. Forced expansion gives each child 80, hence 180, 230 and 130.
TEST_F(LayoutTest, HorizontalGroupPlacesAndSizesChildrenByItsSettings) {
  struct Case {
    const char* name;
    bool controlWidth, forceExpandWidth;
    engine::TextAnchor alignment;
    Floats flexible;  // per child, -1 for none
    Floats lefts, widths;
  };
  const Case cases[] = {
      {"own sizes from the left",
       false,
       false,
       engine::TextAnchor::UpperLeft,
       {-1, -1, -1},
       {10, 130, 300},
       {100, 150, 50}},
      {"own sizes centred",
       false,
       false,
       engine::TextAnchor::MiddleCenter,
       {-1, -1, -1},
       {130, 250, 420},
       {100, 150, 50}},
      {"controlled, spare room to the flexible one",
       true,
       false,
       engine::TextAnchor::UpperLeft,
       {-1, 1, -1},
       {10, 130, 540},
       {100, 390, 50}},
      {"controlled and force-expanded share spare room equally",
       true,
       true,
       engine::TextAnchor::UpperLeft,
       {-1, -1, -1},
       {10, 210, 460},
       {180, 230, 130}},
  };
  const float preferred[] = {100, 150, 50};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* group = uitest::AddRect(canvasObject, c.name, {600, 100});
    auto* layout = group->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // The last two values are top and bottom. They explain the expected top of 5 and the height of
    // 100 - 10 = 90.
    layout->SetPadding({10, 10, 5, 5});
    layout->SetSpacing(20);
    layout->SetChildAlignment(c.alignment);
    layout->SetChildControlWidth(c.controlWidth);
    layout->SetChildForceExpandWidth(c.forceExpandWidth);
    for (int i = 0; i < 3; ++i) {
      // The child's own width equals its preferred width, so the cases without width control
      // expect the same numbers. Its height of 40 is replaced by the layout.
      auto* child = uitest::AddRect(&group->gameObject(), "Item", {preferred[i], 40});
      auto* element = child->gameObject().AddComponent<engine::LayoutElement>();
      element->SetPreferredWidth(preferred[i]);
      element->SetFlexibleWidth(c.flexible[i]);
    }
    // Lays the group out now, so the corners can be read without running a frame.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    auto placed = Placement(*group);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(placed[i].left, c.lefts[i]) << "child " << i;
      EXPECT_FLOAT_EQ(placed[i].width, c.widths[i]) << "child " << i;
      EXPECT_FLOAT_EQ(placed[i].top, 5.0f) << "child " << i;
      EXPECT_FLOAT_EQ(placed[i].height, 90.0f) << "height controlled and expanded by default";
    }
  }
}

// The list starts only 10 high, less than its padding, so the expected height must come from the
// fitter.
TEST_F(LayoutTest, VerticalGroupWithAFitterGrowsToItsContent) {
  auto* list = uitest::AddRect(canvasObject, "List", {300, 10});
  auto* layout = list->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->SetPadding({0, 0, 10, 20});
  layout->SetSpacing(5);
  layout->SetChildForceExpandHeight(false);
  list->gameObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  const float heights[] = {50, 60, 70};
  for (float h : heights)
    uitest::AddRect(&list->gameObject(), "Row", {0, 0})
        ->gameObject()
        .AddComponent<engine::LayoutElement>()
        ->SetPreferredHeight(h);
  // Its 500 would be plain to see in the height if it were counted. It is still child 3, which is
  // why just the first three placements are read.
  auto* hidden = uitest::AddRect(&list->gameObject(), "Hidden", {0, 0});
  hidden->gameObject().AddComponent<engine::LayoutElement>()->SetPreferredHeight(500);
  hidden->gameObject().SetActive(false);  // inactive children take no room

  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  // The sum is 220. The tops follow from the same numbers: 10, then 10 + 50 + 5 = 65, then 65 + 60
  // + 5 = 130.
  EXPECT_FLOAT_EQ(list->rect().height, 10 + 50 + 5 + 60 + 5 + 70 + 20);
  auto placed = Placement(*list);
  EXPECT_EQ((Floats{placed[0].top, placed[1].top, placed[2].top}), (Floats{10, 65, 130}));
  // The rows were made with no width, so the group has stretched them to the list's 300.
  EXPECT_FLOAT_EQ(placed[2].width, 300.0f);
}

// Columns are 100 + 10 = 110 apart and rows 50 + 20 = 70. Five cells in two columns need three
// rows, the last one half full.
TEST_F(LayoutTest, GridFillsCellsFromItsStartCorner) {
  auto* grid = uitest::AddRect(canvasObject, "Grid", {400, 400});
  auto* layout = grid->gameObject().AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize({100, 50});
  layout->SetSpacing({10, 20});
  layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  layout->SetConstraintCount(2);
  // The size of 1 by 1 is a dummy; the grid sets its cell size on every child.
  for (int i = 0; i < 5; ++i) uitest::AddRect(&grid->gameObject(), "Cell", {1, 1});
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  std::vector<Placed> expected = {
      {0, 0, 100, 50}, {110, 0, 100, 50}, {0, 70, 100, 50}, {110, 70, 100, 50}, {0, 140, 100, 50}};
  EXPECT_EQ(Placement(*grid), expected);

  // The corner decides where filling starts, and the alignment moves the 210 wide block to the
  // right edge. The second cell then starts at 400 - 210 = 190, left of the first.
  layout->SetStartCorner(engine::GridLayoutGroup::Corner::UpperRight);
  layout->SetChildAlignment(engine::TextAnchor::UpperRight);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  auto placed = Placement(*grid);
  EXPECT_FLOAT_EQ(placed[0].left, 400 - 100);  // first cell at the right edge
  EXPECT_FLOAT_EQ(placed[1].left, 400 - 210);
  EXPECT_FLOAT_EQ(layout->preferredHeight(), 3 * 50 + 2 * 20);
}

TEST_F(LayoutTest, LayoutRunsEveryFrameBeforeDrawingAndAtOnceWhenForced) {
  auto* row = uitest::AddRect(canvasObject, "Row", {300, 100});
  auto* layout = row->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetChildControlWidth(false);
  layout->SetChildForceExpandWidth(false);
  // Lets the empty row go through a frame first, so the children added next are a change to a row
  // already laid out.
  harness.Frame();
  auto* late = uitest::AddRect(&row->gameObject(), "Late", {40, 40});
  uitest::AddRect(&row->gameObject(), "Later", {60, 40});
  // Until layout runs, the second child sits centred in the row, at (300 - 60) / 2 = 120.
  EXPECT_NE(Placement(*row)[1].left, 40.0f) << "not laid out yet";
  harness.Frame();
  // With no spacing or padding it starts where the 40 wide first child ends.
  EXPECT_FLOAT_EQ(Placement(*row)[1].left, 40.0f);
  late->gameObject().AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  // No frame runs here, so the new position comes from the forced rebuild alone.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  EXPECT_FLOAT_EQ(Placement(*row)[1].left, 0.0f) << "an ignored child leaves its place";
}

}  // namespace
