// Tab bars: one button per enumeration member, selection through the buttons, the mark, and
// the no-op for the value already selected.
#include <gtest/gtest.h>

#include <vector>

#include "UiWidgetFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "game/ui/NavigationCtrl.h"

namespace tabs {

// Checks a tab bar that is built from an enumeration. Init copies the button prefab into the
// holder once for each member and keeps the buttons by value; a tap then changes the selected
// value, reports it and moves the mark under the tapped button. Init has to run before any tap,
// since the tests find their buttons in the map it fills.
enum class Shelf { Fruit = 0, Bakery = 1, Dairy = 2 };
// Init names the buttons after these strings, in this order.
QUIMBEL_ENUM_NAMES(Shelf, {Shelf::Fruit, "Fruit"}, {Shelf::Bakery, "Bakery"}, {Shelf::Dairy, "Dairy"})

class ShelfTabs : public NavigationCtrl<Shelf> {
  QUIMBEL_COMPONENT(ShelfTabs, NavigationCtrl<Shelf>)
};

class NavigationCtrlTest : public widgets::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    auto* tpl = widgets::AddRect(canvasObject, "TabTemplate", {200, 120});
    tpl->gameObject().AddComponent<engine::Image>();
    tpl->gameObject().AddComponent<engine::Button>();
    holder = widgets::AddRect(canvasObject, "Tabs", {600, 120});
    // Placed off centre, so a mark that never moved can be told from one that was centred on a
    // tab.
    mark = &widgets::AddRect(canvasObject, "Mark", {40, 40}, {70, 80})->gameObject();
    bar = holder->gameObject().AddComponent<ShelfTabs>();
    bar->_holder = holder;
    bar->_prefab = tpl->gameObject().GetComponent<engine::Button>();
    bar->_markObject = mark;
    bar->OnChangeSelect = [this](Shelf s) { changes.push_back(s); };
  }
  engine::RectTransform* holder = nullptr;
  engine::GameObject* mark = nullptr;
  ShelfTabs* bar = nullptr;
  // Init, with the tabs laid out side by side so that each can be tapped.
  void InitAndLayOut() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(bar->Init());
    // The three 200-wide buttons go to x = -200, 0 and 200, edge to edge across the 600-wide
    // holder, so no tab covers another.
    for (int i = 0; i < holder->childCount(); ++i)
      holder->GetChild(i)->AsRectTransform()->SetAnchoredPosition({-200.0f + 200.0f * i, 0});
  }
  void Tap(Shelf s) { EXPECT_TRUE(ui.Click(&bar->_elements.find(s)->second->gameObject())); }
  std::vector<Shelf> changes;
  engine::testing::UiDriver ui;
};

TEST_F(NavigationCtrlTest, InitMakesOneNamedButtonPerMemberInOrder) {
  ASSERT_TRUE(bar->Init());
  ASSERT_EQ(holder->childCount(), 3);
  const char* names[] = {"Fruit", "Bakery", "Dairy"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(holder->GetChild(i)->gameObject().name(), names[i]);
  ASSERT_EQ(bar->_elements.size(), 3u);
  EXPECT_EQ(&bar->_elements.find(Shelf::Dairy)->second->gameObject(), &holder->GetChild(2)->gameObject());
  // A second run must report false and leave the three buttons as they are, without adding
  // duplicates.
  EXPECT_FALSE(bar->Init());  // only once per bar
  EXPECT_EQ(holder->childCount(), 3);
}

TEST_F(NavigationCtrlTest, ATabClickSelectsItsMemberAndMovesTheMarkUnderIt) {
  InitAndLayOut();
  Tap(Shelf::Dairy);
  EXPECT_EQ(bar->SelectedType, Shelf::Dairy);
  EXPECT_EQ(changes, std::vector<Shelf>{Shelf::Dairy});
  EXPECT_EQ(mark->transform().parent(), &holder->GetChild(2)->transform());
  // Local zero under the new parent: the mark's old offset of (70, 80) is dropped.
  EXPECT_FLOAT_EQ(mark->transform().localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(mark->transform().localPosition().y, 0.0f);

  Tap(Shelf::Dairy);  // already selected
  // Tapping the selected tab again still counts as a click for the button, but the bar reports no
  // change.
  EXPECT_EQ(changes.size(), 1u);
  Tap(Shelf::Fruit);
  EXPECT_EQ(changes, (std::vector<Shelf>{Shelf::Dairy, Shelf::Fruit}));
  EXPECT_EQ(mark->transform().parent(), &holder->GetChild(0)->transform());
}

TEST_F(NavigationCtrlTest, SelectingTheFirstMemberRightAfterInitDoesNothing) {
  bar->Init();
  // Fruit has value 0 and is already the selected value after Init, so this is no change: no
  // callback comes and the mark stays where it was placed.
  bar->ChangeSelected(Shelf::Fruit);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(mark->transform().parent(), &canvasObject->transform());
  EXPECT_FLOAT_EQ(mark->transform().localPosition().x, 70.0f);
}

}  // namespace tabs
