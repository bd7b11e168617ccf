// Eaten items: the jelly's bite frames and layers, the tool following the finger, the topics.
#include <gtest/gtest.h>

#include "LiveFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiDriver.h"

namespace {

using live::LiveTest;

// Each bite shows the next frame, and the bite after the last frame hides the icon and ends the
// dish. So n frames take n bites, and the list of expected icons has n + 1 entries, the first for
// the untouched dish.
TEST_F(LiveTest, JellyWalksItsFramesBiteByBiteAndFinishesOnce) {
  struct Case {
    int frames;
    std::vector<std::string> iconAfterBites;  // "" = hidden
  } cases[] = {{3, {"dish_1", "dish_2", "dish_3", ""}}, {1, {"dish_1", ""}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    JellyMukbang* jelly = AddJelly();
    DecorItemSO* cherry = Decor(DecorType::Topping1, "cherry");
    jelly->Init(Dish(c.frames), {Decor(DecorType::Plate, "plate"), cherry, Decor(DecorType::Topping2, "sprinkles")});
    live::TopicLog drops("OnDropItem");
    int done = 0;
    // The callback only counts here; the total is checked after the loop and again after an extra
    // bite, so a second call would show.
    jelly->onDone = [&](ItemMukbang* item) {
      ++done;
      EXPECT_EQ(item, jelly);
    };
    for (int bites = 0; bites <= c.frames; ++bites) {
      SCOPED_TRACE(bites);
      // Round 0 takes no bite and checks the state Init leaves.
      if (bites > 0) jelly->Consume();
      const std::string& icon = c.iconAfterBites[bites];
      EXPECT_EQ(jelly->Icon()->gameObject().activeSelf(), !icon.empty());
      if (!icon.empty()) {
        EXPECT_EQ(jelly->Icon()->sprite()->name(), icon);
      }
      // The first topping goes with the second bite, while the plate and the second topping stay
      // to the end. The dish with one frame is finished after one bite and so keeps its topping.
      EXPECT_EQ(jelly->_slots[DecorType::Topping1]->gameObject().activeSelf(), bites < 2);
      EXPECT_TRUE(jelly->_slots[DecorType::Plate]->gameObject().activeSelf());
      EXPECT_TRUE(jelly->_slots[DecorType::Topping2]->gameObject().activeSelf());
      EXPECT_EQ(jelly->IsDone(), bites == c.frames);
      EXPECT_EQ(jelly->CurStep(), bites);
    }
    EXPECT_EQ(done, 1);
    // Finishing the dish sends the drop topic by itself, although no finger was ever on it.
    EXPECT_EQ(drops.items, std::vector<ItemMukbang*>{jelly});
    EXPECT_FALSE(jelly->Icon()->raycastTarget());
    jelly->Consume();  // a finished dish takes no more bites
    EXPECT_EQ(jelly->CurStep(), c.frames);
    // The spoon's removal is looked for a frame later, not right after the last bite.
    h.Frame();
    EXPECT_EQ(jelly->Tool(), nullptr);  // the spoon is gone with the dish
    EXPECT_EQ(done, 1);
  }
}

TEST_F(LiveTest, JellyLayersFollowTheirItems) {
  JellyMukbang* jelly = AddJelly();
  DecorItemSO* first = Decor(DecorType::Plate, "plate-a");
  DecorItemSO* second = Decor(DecorType::Plate, "plate-b");
  // Two plates are given on purpose: the later one has to win the layer. The kNoSprinkles item
  // hides its layer instead of drawing one, and a layer with no item is hidden too.
  jelly->Init(Dish(2),
              {first, Decor(DecorType::Topping2, JellyMukbang::kNoSprinkles), second, Decor(DecorType::Mold, "heart")});
  EXPECT_EQ(jelly->_slots[DecorType::Plate]->sprite(), second->Icon);
  EXPECT_FALSE(jelly->_slots[DecorType::Topping2]->gameObject().activeSelf());
  EXPECT_FALSE(jelly->_slots[DecorType::Topping1]->gameObject().activeSelf());
  EXPECT_EQ(jelly->DecorItems().size(), 3u);
  // A real topping added after Init brings back the layer that kNoSprinkles had hidden.
  jelly->AddDecor(Decor(DecorType::Topping2, "sprinkles"));
  EXPECT_TRUE(jelly->_slots[DecorType::Topping2]->gameObject().activeSelf());
  // Init without frames: logged, and the first bite finishes the dish.
  JellyMukbang* empty = AddJelly();
  empty->Init(Dish(0), {});
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "the dish has no bite frames"));
  // With no frames, zero bites are already all there are, yet the dish is done only once Consume
  // has been called.
  empty->Consume();
  EXPECT_TRUE(empty->IsDone());
}

TEST_F(LiveTest, PressDragReleaseMoveTheSpoonAboveTheFingerAndTellTheBus) {
  JellyMukbang* jelly = AddJelly({0, -500});
  live::AddRect(canvasObject, "Other", {10, 10});  // a later sibling the pressed anchor goes in front of
  jelly->Init(Dish(3), {});
  // The logs are set up after Init, so they hold just what the finger causes.
  live::TopicLog touches("TouchItem"), moves("OnMovedItem"), drops("OnDropItem");
  engine::testing::UiDriver ui;
  // The press point is the dish's own place on screen, taken before anything moves; later spoon
  // positions are measured from it.
  const engine::Vector2 at = ScreenOf(jelly->transform());
  ui.Press(at);
  EXPECT_EQ(touches.items, std::vector<ItemMukbang*>{jelly});
  // It is the dish's parent that moves to the last place among the canvas children, and so is
  // drawn over the sibling added above.
  EXPECT_EQ(jelly->transform().parent()->GetSiblingIndex(), canvasObject->childCount() - 1);
  EXPECT_EQ(jelly->Offset(), engine::Vector2(0, 288));  // 0.15 of 1920
  EXPECT_EQ(ScreenOf(jelly->Tool()->transform()), at + engine::Vector2(0, 288));
  EXPECT_LT(jelly->Tool()->transform().localScale().x, 0.5f);  // popping in
  h.Seconds(0.2f);
  EXPECT_FLOAT_EQ(jelly->Tool()->transform().localScale().x, 1.0f);  // popped in over 0.1 s

  for (int i = 1; i <= 3; ++i) ui.MoveTo(at + engine::Vector2(0, 100.0f * i));
  EXPECT_FALSE(moves.items.empty());
  // The finger has gone up 300 in three moves and the spoon keeps its 288 above it, so it ends 588
  // over the press point.
  EXPECT_EQ(ScreenOf(jelly->Tool()->transform()), at + engine::Vector2(0, 300 + 288));
  ui.Release();
  EXPECT_EQ(drops.items, std::vector<ItemMukbang*>{jelly});
  // Both tweens together take 0.15 s, so after 0.3 s the spoon is at rest at full size.
  h.Seconds(0.3f);  // out over 0.1 s, back in over 0.05 s, at rest on the dish
  EXPECT_TRUE(jelly->Tool()->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(jelly->Tool()->transform().localScale().x, 1.0f);
  EXPECT_EQ(jelly->Tool()->transform().AsRectTransform()->anchoredPosition(), engine::Vector2(0, 0));

  // A taller screen holds the spoon higher; a finished dish ignores the finger.
  engine::Screen::SetResolution(1080, 2400);
  // The offset is worked out from the present screen height: 0.15 of 2400 is 360.
  EXPECT_EQ(jelly->Offset(), engine::Vector2(0, 360));
  // The old size has to be back before the drag below, since its points were measured on the
  // 1920-high screen.
  engine::Screen::SetResolution(1080, 1920);
  for (int i = 0; i < 3; ++i) jelly->Consume();
  // Counted after the bites, because finishing the dish adds a drop of its own.
  const std::size_t seen = touches.items.size() + moves.items.size() + drops.items.size();
  ui.Drag(at, at + engine::Vector2(0, 300), 4);
  EXPECT_EQ(touches.items.size() + moves.items.size() + drops.items.size(), seen);
}

TEST_F(LiveTest, BaseToolPopsInAndOutAndWithoutATouchSitsAtTheOrigin) {
  auto* go = live::AddRect(canvasObject, "Item", {200, 200})->gameObject().AddComponent<ItemMukbang>();
  ItemMukbang* item = go;
  item->_icon = live::AddImage(&item->gameObject(), "Icon");
  item->_tool = live::AddImage(&item->gameObject(), "Tool");
  item->_tool->gameObject().SetActive(false);
  item->HideTool();  // an inactive tool: nothing
  // Hiding a tool that is already inactive must not start a tween.
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  // Event data with no touch behind it, so there is no finger position to place the tool by.
  engine::PointerEventData none;
  item->OnPointerDown(none);  // no touch: the screen origin, no offset
  EXPECT_EQ(item->Tool()->transform().position(), engine::Vector3(0, 0, 0));
  EXPECT_TRUE(item->Tool()->gameObject().activeSelf());
  h.Seconds(0.2f);
  EXPECT_FLOAT_EQ(item->Tool()->transform().localScale().x, 1.0f);
  item->OnPointerUp(none);
  // Half of the 0.1 s pop-out: the tool has to stay active until the tween ends, or the shrinking
  // would not be seen.
  h.Seconds(0.05f);
  EXPECT_TRUE(item->Tool()->gameObject().activeSelf());  // still popping out
  h.Seconds(0.1f);
  // At 0.15 s the tween is over; the tool is switched off and back at its local origin, ready for
  // the next press.
  EXPECT_FALSE(item->Tool()->gameObject().activeSelf());
  EXPECT_EQ(item->Tool()->transform().localPosition(), engine::Vector3(0, 0, 0));
  // The flag belongs to the class and not to one item, and setting it is enough to make CanPick
  // refuse an item that is not finished.
  ItemMukbang::BlockPick() = true;
  EXPECT_FALSE(item->CanPick());
}

}  // namespace
