// Lifting an object in front of its canvas: hold counting, immediate return, timed showings.
#include <gtest/gtest.h>

#include "UiWidgetFixture.h"
#include "game/ui/FloatInFrontCanvas.h"

namespace {

// Checks that a lifted object becomes the last child of the canvas and later returns to its old
// parent and sibling place. Showings count as holds: a plain return gives up one, and the object
// goes back when none is left. A timed showing takes a hold too and lets go of it when its time is
// up or a newer one replaces it.
class FloatInFront : public widgets::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    panel = widgets::AddRect(canvasObject, "Panel", {600, 600}, {100, 0});
    widgets::AddRect(&panel->gameObject(), "A");
    // Between A and B, so that index 1 can't be confused with being put back first or last.
    item = widgets::AddRect(&panel->gameObject(), "Item", {50, 50}, {20, 30});
    widgets::AddRect(&panel->gameObject(), "B");
    widgets::AddRect(canvasObject, "Other");
    lift = item->gameObject().AddComponent<FloatInFrontCanvas>();
  }
  bool InFront() const {
    return item->parent() == &canvasObject->transform() && item->GetSiblingIndex() == canvasObject->childCount() - 1;
  }
  bool AtOrigin() const { return item->parent() == &panel->transform() && item->GetSiblingIndex() == 1; }

  engine::RectTransform* panel = nullptr;
  engine::RectTransform* item = nullptr;
  FloatInFrontCanvas* lift = nullptr;
};

TEST_F(FloatInFront, HoldsAreCountedAndAnImmediateReturnClearsThem) {
  // The panel sits 100 units to the right, so changing parents without correcting the position
  // would show in x.
  const engine::Vector3 world = item->position();
  lift->ShowInFront();
  lift->ShowInFront();
  EXPECT_TRUE(InFront());
  EXPECT_FLOAT_EQ(item->position().x, world.x);  // drawn where it was
  lift->ReturnOrigin(false);
  EXPECT_TRUE(InFront());
  lift->ReturnOrigin(false);
  EXPECT_TRUE(AtOrigin());
  EXPECT_FLOAT_EQ(item->position().x, world.x);
  EXPECT_EQ(lift->_countProcess, 0);

  lift->ShowInFront();
  lift->ShowInFront();
  lift->ShowInFront();
  lift->ReturnOrigin(true);
  EXPECT_TRUE(AtOrigin());
  EXPECT_EQ(lift->_countProcess, 0);
  // A hold left over from the three above would keep the item in front after this single return.
  lift->ShowInFront();
  lift->ReturnOrigin(false);
  EXPECT_TRUE(AtOrigin());
}

TEST_F(FloatInFront, ATimedShowingReturnsAfterItsTimeAndCallsBack) {
  int called = 0;
  lift->ShowInFrontForSeconds(1.0f, [&] { ++called; });
  EXPECT_TRUE(InFront());
  h.Seconds(0.9f);
  EXPECT_TRUE(InFront());
  EXPECT_EQ(called, 0);
  h.Seconds(0.2f);
  EXPECT_TRUE(AtOrigin());
  EXPECT_EQ(called, 1);
}

TEST_F(FloatInFront, ANewTimedShowingReplacesTheRunningOneAndItsCallback) {
  int first = 0, second = 0;
  lift->ShowInFrontForSeconds(1.0f, [&] { ++first; });
  h.Seconds(0.5f);
  lift->ShowInFrontForSeconds(1.0f, [&] { ++second; });
  EXPECT_EQ(lift->_countProcess, 1);  // the stopped showing let go of its hold
  // Now 1.2 s after the first call, past its end, but only 0.7 s into the second showing.
  h.Seconds(0.7f);
  EXPECT_TRUE(InFront());
  h.Seconds(0.4f);
  EXPECT_TRUE(AtOrigin());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
