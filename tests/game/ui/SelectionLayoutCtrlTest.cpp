// Selection lists: slots filled from data and reused, the slot button hook, and slot images.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "UiWidgetFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "game/ui/ScaleByParent.h"
#include "game/ui/SelectionLayoutCtrl.h"
#include "game/ui/SelectionSlotCtrl.h"

namespace {

using engine::GameObject;

// A slot that records what it shows.
class NameSlot : public SlotCtrl {
  QUIMBEL_COMPONENT(NameSlot, SlotCtrl)
 public:
  std::string shown;
  bool Init(const std::any& data) override {
    // The cast throws std::bad_any_cast unless the data holds exactly a std::string, so the lists
    // must be built with that type.
    shown = std::any_cast<std::string>(data);
    return true;
  }
};

// A layout that records the selections its slots report.
class RecordingLayout : public SelectionLayoutCtrl {
  QUIMBEL_COMPONENT(RecordingLayout, SelectionLayoutCtrl)
 public:
  // Borrowed pointers in the order of the reports; the layout's holder keeps the slot objects.
  std::vector<SlotCtrl*> selected;
  void OnSelectItem(SlotCtrl* slot) override { selected.push_back(slot); }
};

// Sets up a recording layout with a hidden slot template and an 800 by 200 holder. SetItems fills
// the holder with slots made from the template, and the tests look at them through _slots, by
// position in the list.
class SelectionLayout : public widgets::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Both types are local to this test, so they are registered here, ahead of the AddComponent
    // calls that use them.
    engine::TypeRegistry::Register<NameSlot>();
    engine::TypeRegistry::Register<RecordingLayout>();
    auto* tpl = widgets::AddRect(canvasObject, "SlotTemplate");
    tpl->gameObject().AddComponent<engine::Image>();
    tpl->gameObject().AddComponent<engine::Button>();
    tpl->gameObject().AddComponent<NameSlot>();
    // The template stays hidden and sits under the canvas, not the holder, so the holder's child
    // count covers the slots alone. Slots in use must therefore be switched on by the layout.
    tpl->gameObject().SetActive(false);
    holder = widgets::AddRect(canvasObject, "Holder", {800, 200});
    layout = holder->gameObject().AddComponent<RecordingLayout>();
    layout->_holder = holder;
    layout->_prefab = tpl->gameObject().GetComponent<NameSlot>();
  }
  static std::vector<std::any> Items(std::initializer_list<const char*> names) {
    std::vector<std::any> out;
    // Wrapped as std::string on purpose: a bare const char* in the std::any would make
    // NameSlot::Init throw.
    for (const char* n : names) out.emplace_back(std::string(n));
    return out;
  }
  // The static_cast holds because the template is a NameSlot. An index past the end throws from
  // at() instead of reading stray memory.
  std::string Shown(int i) { return static_cast<NameSlot*>(layout->_slots.at(i).Get())->shown; }
  bool Active(int i) { return layout->_slots.at(i)->gameObject().activeSelf(); }

  engine::RectTransform* holder = nullptr;
  RecordingLayout* layout = nullptr;
};

TEST_F(SelectionLayout, AShorterListReusesTheFirstSlotsAndLeavesTheRestHidden) {
  ASSERT_TRUE(layout->SetItems(Items({"a", "b", "c", "d", "e"}), nullptr));
  ASSERT_EQ(layout->_slots.size(), 5u);
  ASSERT_EQ(holder->childCount(), 5);
  // The addresses of the first five slot objects, kept to prove that the second list reuses the
  // same objects in the same order.
  std::vector<GameObject*> objects;
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(Active(i));
    EXPECT_EQ(&layout->_slots[i]->transform().parent()->gameObject(), &holder->gameObject());
    objects.push_back(&layout->_slots[i]->gameObject());
  }
  EXPECT_EQ(Shown(0), "a");
  EXPECT_EQ(Shown(4), "e");

  // Three items on five slots: 0 to 2 are initialised again with the new data, while 3 and 4 are
  // only switched off and stay in _slots for a longer list.
  ASSERT_TRUE(layout->SetItems(Items({"x", "y", "z"}), nullptr));
  EXPECT_EQ(layout->_slots.size(), 5u);  // no slot object created
  EXPECT_EQ(holder->childCount(), 5);
  const char* expected[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Active(i));
    EXPECT_EQ(Shown(i), expected[i]);
    EXPECT_EQ(&layout->_slots[i]->gameObject(), objects[i]);
  }
  EXPECT_FALSE(Active(3));
  EXPECT_FALSE(Active(4));

  ASSERT_TRUE(layout->SetItems({}, nullptr));  // an empty list hides every slot
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Active(i));
}

TEST_F(SelectionLayout, ASlotButtonReportsItsSlotToTheHookButNotToTheCallback) {
  int callbacks = 0;
  layout->SetItems(Items({"a", "b"}), [&](const std::any&) { ++callbacks; });
  ASSERT_TRUE(layout->_callOnSelect);
  // Placed 400 units apart so that the click aimed at slot 1 cannot land on slot 0 lying over it.
  layout->_slots[0]->transform().AsRectTransform()->SetAnchoredPosition({-200, 0});
  layout->_slots[1]->transform().AsRectTransform()->SetAnchoredPosition({200, 0});
  engine::testing::UiDriver ui;
  EXPECT_TRUE(ui.Click(&layout->_slots[1]->gameObject()));
  ASSERT_EQ(layout->selected.size(), 1u);
  // The hook receives the clicked slot itself. The callback given to SetItems stays at zero, so
  // code that waits for it hears nothing from a slot's button.
  EXPECT_EQ(layout->selected[0], layout->_slots[1].Get());
  EXPECT_EQ(callbacks, 0);
}

TEST_F(SelectionLayout, WithoutATemplateNoSlotIsMade) {
  // With the template reference cleared, SetItems returns false, logs an error and leaves the slot
  // list empty.
  layout->_prefab.Reset();
  EXPECT_FALSE(layout->SetItems(Items({"a"}), nullptr));
  EXPECT_TRUE(layout->_slots.empty());
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "has no slot template"));
}

TEST_F(SelectionLayout, SlotImagesTakeNativeSizeAndFitTheParentWhenAsked) {
  // The two flags are independent, so all four combinations are listed with the size and scale
  // each should leave on the icon.
  struct Case {
    bool nativeSize, scaleByParent;
    engine::Vector2 size;
    float scale;
  };
  // Parent 400 wide; sprite 200x100; ScaleByParent: 1 x 400 / max(w, h) x 1.
  const Case cases[] = {{true, true, {200, 100}, 2.0f},
                        {true, false, {200, 100}, 1.0f},
                        {false, true, {50, 80}, 5.0f},
                        {false, false, {50, 80}, 1.0f}};
  // This handle owns the sprite and the images receive the plain pointer, so it is created outside
  // the loop and outlives each case.
  auto sprite = widgets::SolidSprite(200, 100, {255, 0, 0, 255});
  for (const Case& c : cases) {
    auto* parent = widgets::AddRect(canvasObject, "Slot", {400, 400});
    // The starting size differs from the sprite's 200 by 100 in both directions, so a kept size
    // and a native size cannot be confused.
    auto* icon = widgets::AddRect(&parent->gameObject(), "Icon", {50, 80});
    auto* image = icon->gameObject().AddComponent<engine::Image>();
    icon->gameObject().AddComponent<ScaleByParent>();
    auto* slot = parent->gameObject().AddComponent<SelectionSlotCtrl>();
    slot->m_SlotImage = image;
    slot->m_ResetNativeSize = c.nativeSize;
    slot->m_ScaleByParent = c.scaleByParent;
    slot->SetSlotImage(sprite.get());
    EXPECT_EQ(image->sprite(), sprite.get());
    EXPECT_FLOAT_EQ(icon->sizeDelta().x, c.size.x);
    EXPECT_FLOAT_EQ(icon->sizeDelta().y, c.size.y);
    EXPECT_FLOAT_EQ(icon->localScale().x, c.scale) << c.nativeSize << c.scaleByParent;
  }
}

}  // namespace
