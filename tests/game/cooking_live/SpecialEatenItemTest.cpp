// The gelato and the hamburger eaten on the live stream: the gelato's stages, loaded spoon and
// emptied spoon from press, release and bite; the spoon named by the scoops' colours; the burger's
// four bites through its masks and bitten bun frames; the burger lifted and snapped back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LiveFixture.h"
#include "engine/ui/UiDriver.h"
#include "game/cooking_live/GelatoMukbang.h"
#include "game/cooking_live/HamburgerMukbangItemCtrl.h"

namespace {

using live::LiveTest;

class SpecialEaten : public LiveTest {
 protected:
  // A gelato under its anchor with `stages` stage views, each with the cup's two images, three
  // scoop images and two topping images.
  GelatoMukbang* AddGelato(int stages) {
    auto* anchor = live::AddRect(canvasObject, "Anchor", {300, 300}, {0, -500});
    auto* gelato =
        live::AddRect(&anchor->gameObject(), "Gelato", {300, 300})->gameObject().AddComponent<GelatoMukbang>();
    gelato->_icon = live::AddImage(&gelato->gameObject(), "Touch", {300, 300});
    gelato->_mask = live::AddImage(&gelato->gameObject(), "Mask", {300, 300});
    for (int i = 0; i < stages; ++i) {
      auto* view = live::AddRect(&gelato->_mask->gameObject(), "Stage" + std::to_string(i))
                       ->gameObject()
                       .AddComponent<GelatoDecorItem>();
      for (auto [type, count] : {std::pair{DecorType::Cup, 2}, {DecorType::Icecream, 3}, {DecorType::GelatoTopping, 2}})
        for (int j = 0; j < count; ++j)
          view->_decorSlots[type].emplace_back(live::AddImage(&view->gameObject(), "Image"));
      view->gameObject().SetActive(i == 0);
      gelato->_steps.emplace_back(view);
    }
    gelato->_tool = live::AddImage(&gelato->gameObject(), "Spoon", {60, 200});
    return gelato;
  }
  std::vector<DecorItemSO*> Gelato(std::vector<std::string> scoops) {
    std::vector<DecorItemSO*> items{Decor(DecorType::Cup, "cup-glass")};
    for (const auto& s : scoops) items.push_back(Decor(DecorType::Icecream, s));
    items.push_back(Decor(DecorType::GelatoTopping, "caramel"));
    return items;
  }
  static int ShownStage(const GelatoMukbang* g) {
    int shown = -1;
    for (std::size_t i = 0; i < g->_steps.size(); ++i)
      if (g->_steps[i]->gameObject().activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;  // -1: none, -2: several
  }
  static std::string ToolSprite(const ItemMukbang* item) {
    return item->Tool()->sprite() ? item->Tool()->sprite()->name() : "";
  }

  // A burger with one image per part under its mask, the mask inside the burger that is its tool.
  HamburgerMukbangItemCtrl* AddBurger() {
    auto* anchor = live::AddRect(canvasObject, "Anchor", {300, 300}, {0, -500});
    auto* burger = live::AddRect(&anchor->gameObject(), "Burger", {300, 300})
                       ->gameObject()
                       .AddComponent<HamburgerMukbangItemCtrl>();
    burger->_icon = live::AddImage(&burger->gameObject(), "Touch", {300, 300});
    burger->_tool = live::AddImage(&burger->gameObject(), "Tool", {300, 300});
    burger->_mask = live::AddImage(&burger->_tool->gameObject(), "Mask", {300, 300});
    for (DecorType t : {DecorType::Hamburger_CrustDown, DecorType::Hamburger_Meat, DecorType::Hamburger_Sauce,
                        DecorType::Hamburger_CrustUp})
      burger->_decorIcons[t] = live::AddImage(&burger->_mask->gameObject(), std::string(DecorTypeName(t)));
    for (int i = 0; i < 4; ++i) {
      auto mask = std::make_unique<engine::Sprite>();
      mask->SetIdentity("", "bite" + std::to_string(i));
      mask->size = {300, 300.0f - 60 * i};
      burger->_stepMasks.push_back(mask.get());
      sprites.push_back(std::move(mask));
    }
    return burger;
  }
  static std::string PartSprite(HamburgerMukbangItemCtrl* b, DecorType t) {
    engine::Image* image = b->_decorIcons[t].Get();
    return image->gameObject().activeSelf() && image->sprite() ? image->sprite()->name() : "";
  }
};

TEST_F(SpecialEaten, GelatoPressReleaseAndBitesWalkItsStagesWithTheSpoon) {
  GelatoMukbang* gelato = AddGelato(3);
  gelato->Init(Gelato({"ice-yellow", "ice-pink", "ice-yellow"}));
  // Every stage view shows the dish; the spoon is put away; the clip is the cup's.
  EXPECT_EQ(gelato->_mask->sprite()->name(), "cup-glass");
  for (const auto& stage : gelato->_steps) {
    EXPECT_EQ(stage->_decorSlots[DecorType::Icecream][1]->sprite()->name(), "ice-pink");
    EXPECT_EQ(stage->_decorSlots[DecorType::GelatoTopping][1]->sprite()->name(), "caramel_2");
  }
  EXPECT_FALSE(gelato->Tool()->gameObject().activeSelf());
  EXPECT_EQ(gelato->SpoonOfFood()->name(), "pink-yellow");

  live::TopicLog touches("TouchItem"), moves("OnMovedItem"), drops("OnDropItem");
  int done = 0;
  gelato->onDone = [&](ItemMukbang*) { ++done; };
  engine::testing::UiDriver ui;
  const engine::Vector2 at = ScreenOf(gelato->Icon()->transform());
  // A press loads the spoon and shows the next stage at once; a release without a bite puts it back.
  ui.Press(at);
  EXPECT_EQ(ShownStage(gelato), 1);
  EXPECT_EQ(ToolSprite(gelato), "pink-yellow");
  EXPECT_TRUE(gelato->Tool()->gameObject().activeSelf());
  EXPECT_EQ(ScreenOf(gelato->Tool()->transform()), at + gelato->Offset());
  ui.MoveTo(at + engine::Vector2(0, 50));
  EXPECT_EQ(moves.items.size(), 1u);
  ui.Release();
  EXPECT_EQ(ShownStage(gelato), 0);
  EXPECT_EQ(ToolSprite(gelato), "spoon");
  h.Seconds(0.2f);
  EXPECT_FALSE(gelato->Tool()->gameObject().activeSelf());  // popped out

  // A bite empties the spoon, which stays for _delayHideTool seconds; dragging then does nothing.
  for (int bite = 1; bite <= 2; ++bite) {
    SCOPED_TRACE(bite);
    ui.Press(at);
    gelato->Consume();
    EXPECT_EQ(gelato->CurStep(), bite);
    EXPECT_EQ(ShownStage(gelato), bite);
    EXPECT_EQ(ToolSprite(gelato), "spoon");
    h.Seconds(0.9f);
    EXPECT_TRUE(gelato->Tool()->gameObject().activeSelf());
    h.Seconds(0.3f);
    EXPECT_FALSE(gelato->Tool()->gameObject().activeSelf());
    const std::size_t moved = moves.items.size();
    ui.MoveTo(at + engine::Vector2(0, 80));
    EXPECT_EQ(moves.items.size(), moved);
    ui.Release();
  }
  // The third spoonful of three stages finishes it: nothing left, the drop told, the spoon gone.
  ui.Press(at);
  EXPECT_EQ(ShownStage(gelato), -1);  // the last spoonful is on the spoon
  const std::size_t dropped = drops.items.size();
  gelato->Consume();
  EXPECT_TRUE(gelato->IsDone());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ShownStage(gelato), -1);
  EXPECT_EQ(drops.items.size(), dropped + 1);
  EXPECT_FALSE(gelato->Tool()->gameObject().activeSelf());
  ui.Release();
  gelato->Consume();
  EXPECT_EQ(gelato->CurStep(), 3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(drops.items.size(), dropped + 1);  // a finished gelato ignores the release
}

TEST_F(SpecialEaten, TheGelatoSpoonIsNamedByItsScoopsColoursInAFixedOrder) {
  struct Case {
    std::vector<std::string> scoops;
    std::string spoon;
  } cases[] = {
      {{"ice-yellow", "ice-pink", "ice-yellow"}, "pink-yellow"},
      {{"ice-green", "ice-green", "ice-green"}, "green"},
      {{"ice-green", "ice-yellow", "ice-pink"}, "pink-yellow-green"},
      {{"ice-green", "ice-pink"}, "pink-green"},
      {{"ice-blue"}, "spoon"},  // no colour of the three: the empty spoon, with a warning
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spoon);
    GelatoMukbang* gelato = AddGelato(1);
    gelato->Init(Gelato(c.scoops));
    ASSERT_NE(gelato->SpoonOfFood(), nullptr);
    EXPECT_EQ(gelato->SpoonOfFood()->name(), c.spoon);
  }
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Warning, "no scoop is pink, yellow or green"));
}

TEST_F(SpecialEaten, FourBurgerBitesWalkTheMasksAndTheBittenBunFrames) {
  HamburgerMukbangItemCtrl* burger = AddBurger();
  DecorItemSO* sauce = Decor(DecorType::Hamburger_Sauce, "ketchup");
  auto drizzle = std::make_unique<engine::Sprite>();
  drizzle->SetIdentity("", "ketchup-drizzle");
  sauce->ItemIMG = drizzle.get();
  sprites.push_back(std::move(drizzle));
  // "bun-sesame" is only a prefix of the shipped bottom buns' frames: none is named exactly for it.
  burger->Init({Decor(DecorType::Hamburger_CrustDown, "bun-sesame"), Decor(DecorType::Hamburger_Meat, "beef-patty"),
                sauce, Decor(DecorType::Hamburger_CrustUp, "bun-sesame-up")});
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "Up: 4"));
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "Down: 4"));
  EXPECT_EQ(PartSprite(burger, DecorType::Hamburger_Sauce), "ketchup-drizzle");  // the sauce by its picture
  EXPECT_EQ(PartSprite(burger, DecorType::Hamburger_Meat), "beef-patty");        // the others by their icons

  live::TopicLog drops("OnDropItem");
  int done = 0;
  burger->onDone = [&](ItemMukbang*) { ++done; };
  for (int bites = 0; bites <= 4; ++bites) {
    SCOPED_TRACE(bites);
    if (bites > 0) burger->Consume();
    EXPECT_EQ(burger->CurStep(), bites);
    EXPECT_EQ(burger->IsDone(), bites == 4);
    EXPECT_EQ(burger->_mask->gameObject().activeSelf(), bites < 4);
    if (bites == 4) break;
    EXPECT_EQ(burger->_mask->sprite()->name(), "bite" + std::to_string(bites));
    EXPECT_EQ(burger->_mask->rectTransform()->sizeDelta().y, 300.0f - 60 * bites);
    EXPECT_EQ(PartSprite(burger, DecorType::Hamburger_CrustUp), "bun-sesame-up_" + std::to_string(bites + 1));
    EXPECT_EQ(PartSprite(burger, DecorType::Hamburger_CrustDown), "bun-sesame");  // keeps its picture
  }
  EXPECT_EQ(done, 1);
  EXPECT_EQ(drops.items, std::vector<ItemMukbang*>{burger});
  burger->Consume();
  EXPECT_EQ(burger->CurStep(), 4);
  EXPECT_EQ(done, 1);
}

TEST_F(SpecialEaten, TheBurgerIsLiftedUnderTheFingerAndSnapsBackStillShown) {
  HamburgerMukbangItemCtrl* burger = AddBurger();
  burger->Init(
      {Decor(DecorType::Hamburger_CrustDown, "bun-sesame-down"), Decor(DecorType::Hamburger_CrustUp, "bun-sesame-up")});
  live::TopicLog touches("TouchItem"), moves("OnMovedItem"), drops("OnDropItem");
  engine::testing::UiDriver ui;
  const engine::Vector2 at = ScreenOf(burger->Icon()->transform());
  ui.Press(at);
  EXPECT_EQ(touches.items, std::vector<ItemMukbang*>{burger});
  EXPECT_EQ(ScreenOf(burger->Tool()->transform()), at + burger->Offset());
  EXPECT_FLOAT_EQ(burger->Tool()->transform().localScale().x, 1.0f);  // no pop-in
  ui.MoveTo(at + engine::Vector2(0, 200));
  EXPECT_EQ(ScreenOf(burger->Tool()->transform()), at + engine::Vector2(0, 200) + burger->Offset());
  ui.Release();
  EXPECT_EQ(drops.items, std::vector<ItemMukbang*>{burger});
  h.Seconds(0.3f);
  EXPECT_TRUE(burger->Tool()->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(burger->Tool()->transform().localScale().x, 1.0f);
  EXPECT_EQ(burger->Tool()->transform().AsRectTransform()->anchoredPosition(), engine::Vector2(0, 0));
}

}  // namespace
