// The shopping screen on the real scene, played by taps from home.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/ui/Button.h"
#include "game/core/SupermarketItemData.h"
#include "game/supermarket_seafood/JumpChildScrollView.h"
#include "game/supermarket_seafood/PayPanel.h"
#include "game/ui/AskPopup.h"
#include "game/ui/NotEnoughMoneyPopup.h"
#include "game/ui/NotifyCtrl.h"

namespace shop {
namespace {

int Price(const char* name) { return SupermarketItemData::GetItem(name)->GetPrice(); }

std::vector<std::string> Names(const std::vector<SupermarketItemSO*>& items) {
  std::vector<std::string> names;
  for (const SupermarketItemSO* item : items) names.push_back(item->name());
  return names;
}

engine::Button* DoneBtn() {
  return engine::testing::UiDriver::Find(std::string(kShop) + "/Bottom/DoneBtn")->GetComponent<engine::Button>();
}

TEST_F(ShopTest, PickTakeOutAndGoToPayment) {
  EnterShop();
  EXPECT_FALSE(HomeShown());
  EXPECT_EQ(ShopText("Bottom/Count"), "0/12");
  EXPECT_EQ(ShopText("Bottom/Total/Txt"), "0");
  EXPECT_FALSE(DoneBtn()->interactable());

  Pick("Snack", "chips");
  Pick("Drink", "cola");
  EXPECT_EQ(Names(Basket()->Items()), (std::vector<std::string>{"chips", "cola"}));
  EXPECT_FALSE(DoneBtn()->interactable());  // two are not enough
  Pick("Bakery", "donut");
  EXPECT_TRUE(DoneBtn()->interactable());
  EXPECT_EQ(ShopText("Bottom/Count"), "3/12");
  harness.Seconds(0.6f);  // the total counts up
  EXPECT_EQ(ShopText("Bottom/Total/Txt"), std::to_string(Price("chips") + Price("cola") + Price("donut")));

  TapBasket();  // the highest place leaves
  EXPECT_EQ(Names(Basket()->Items()), (std::vector<std::string>{"chips", "cola"}));
  EXPECT_FALSE(DoneBtn()->interactable());
  EXPECT_EQ(ShopText("Bottom/Count"), "2/12");
  harness.Seconds(0.6f);
  EXPECT_EQ(ShopText("Bottom/Total/Txt"), std::to_string(Price("chips") + Price("cola")));

  Pick("Snack", "onigiri");
  ASSERT_TRUE(DoneBtn()->interactable());
  ASSERT_TRUE(ui.Click(std::string(kShop) + "/Bottom/DoneBtn"));
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->PayPanel()->gameObject().activeInHierarchy(); }, 3.0f));
  harness.Seconds(1.0f);
  EXPECT_FALSE(ShopShown());
  EXPECT_EQ(Names(Ui()->PayPanel()->Items()), (std::vector<std::string>{"chips", "cola", "onigiri"}));
}

TEST_F(ShopTest, CoinsMustCoverTheBasketTotalPlusTheProduct) {
  const int chips = Price("chips"), cola = Price("cola");
  UserData::Instance().SetCoin(chips + cola);  // exactly enough for both
  EnterShop();
  Pick("Snack", "chips");
  Pick("Drink", "cola");
  EXPECT_EQ(Basket()->PickNum(), 2);
  EXPECT_FALSE(Ui()->NotEnoughMoney()->gameObject().activeSelf());

  Pick("Drink", "juice");  // one coin short of the basket plus this
  EXPECT_EQ(Basket()->PickNum(), 2);
  EXPECT_TRUE(Ui()->NotEnoughMoney()->gameObject().activeSelf());
  EXPECT_EQ(UserData::Instance().GetCoin(), chips + cola);  // the shop takes no coins
}

TEST_F(ShopTest, FullBasketShowsTheToast) {
  EnterShop();
  // A slot cannot be picked again while its product is flying; it can once it has landed.
  ui.Click(std::string(kPage0) + "/Snack/chips");
  ui.Click(std::string(kPage0) + "/Snack/chips");
  harness.Seconds(0.7f);
  EXPECT_EQ(Basket()->PickNum(), 1);
  for (int i = 1; i < Basket()->MaxSlot(); ++i) Pick("Snack", "chips");
  ASSERT_TRUE(Basket()->IsFull());
  Pick("Snack", "chips");
  EXPECT_EQ(Basket()->PickNum(), Basket()->MaxSlot());
  EXPECT_TRUE(Ui()->Notify()->gameObject().activeInHierarchy());
  EXPECT_TRUE(harness.log().ContainsSubstring(engine::LogLevel::Info, "Basket Add: chips"));
}

TEST_F(ShopTest, XAsksThenGoesHomeAndTheNextVisitStartsEmpty) {
  EnterShop();
  Pick("Snack", "chips");
  ASSERT_TRUE(ui.Click(std::string(kShop) + "/XBtn"));
  harness.Seconds(0.6f);
  AskPopup* ask = Ui()->AskPopup();
  ASSERT_TRUE(ask->gameObject().activeSelf());
  ASSERT_TRUE(ui.Click(ask->path() + "/Popup/HideBtn"));  // no: nothing changes
  harness.Seconds(0.6f);
  EXPECT_TRUE(ShopShown());
  EXPECT_EQ(Basket()->PickNum(), 1);

  ASSERT_TRUE(ui.Click(std::string(kShop) + "/XBtn"));
  harness.Seconds(0.6f);
  ASSERT_TRUE(ui.Click(ask->path() + "/Popup/OkBtn"));
  ASSERT_TRUE(harness.FramesUntil([] { return HomeShown(); }, 3.0f));
  EXPECT_FALSE(ShopShown());

  harness.Seconds(0.5f);
  EnterShop();
  EXPECT_EQ(Basket()->PickNum(), 0);
  EXPECT_EQ(ShopText("Bottom/Count"), "0/12");
}

// The shelf arrows: a press passes over the page already in place (within the closing distance),
// so one left press after a right press reaches the page before; an end has no page further.
TEST(JumpChildScrollViewTest, APressSkipsThePageAlreadyInPlace) {
  const std::vector<float> pages{0, 1000, 2000};
  struct Case {
    float contentX;
    bool left;
    std::optional<float> target;
  };
  for (const Case& c : {Case{0, false, -1005.0f}, Case{-1005, true, 5.0f}, Case{-1005, false, -2005.0f},
                        Case{-2005, false, std::nullopt}, Case{5, true, std::nullopt}, Case{-1003, true, 5.0f}}) {
    EXPECT_EQ(JumpChildScrollView::Target(c.contentX, pages, c.left, 10.0f), c.target)
        << c.contentX << (c.left ? " left" : " right");
  }
}

}  // namespace
}  // namespace shop
