// The lucky dessert machine on the real scene, played by taps after a rewarded video.
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "engine/sdk/AdMediation.h"
#include "game/supermarket_seafood/LuckyDessertCtrl.h"
#include "game/ui/AskRemoveItemPopup.h"
#include "game/ui/NotifyCtrl.h"

namespace shop {
namespace {

// Path of the machine inside the shop's third page; the helpers add the names of its button and
// arm to it.
constexpr const char* kLucky = "Canvas/SupermarketPanel/Shelves/Viewport/Content/Page3/Lucky";

// Builds on the shop fixture and reaches the machine the way a player does, by the arrow and the
// play button. The arm is followed through the height of its rectangle, which equals _from at rest
// and grows as the arm goes down.
class LuckyDessertTest : public ShopTest {
 protected:
  static LuckyDessertCtrl* Machine() { return Shop()->GetComponentInChildren<LuckyDessertCtrl>(true); }
  void GoToMachine() {
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(ui.Click(std::string(kShop) + "/Arrows/Right"));
      // Leaves time for the page to slide before the next click on the arrow.
      harness.Seconds(0.9f);
    }
  }
  void Play() { ASSERT_TRUE(ui.Click(std::string(kLucky) + "/PlayBtn")); }
  float ArmHeight() {
    return engine::testing::UiDriver::Find(std::string(kLucky) + "/Machine/control")
        ->transform()
        .AsRectTransform()
        ->sizeDelta()
        .y;
  }
};

// Steps through one draw at moments chosen to fall between its stages: arm going down, dessert
// landed with the button still locked, and button free again.
TEST_F(LuckyDessertTest, VideoThenTheArmBringsADessertIntoTheBasket) {
  EnterShop();
  GoToMachine();
  Play();
  harness.Seconds(0.7f);  // the video is watched and closed; the arm is going down
  EXPECT_FALSE(Machine()->_playBtn->interactable());
  EXPECT_GT(ArmHeight(), Machine()->_from);
  harness.Seconds(1.5f);  // back up, the dessert flies in
  ASSERT_EQ(Basket()->PickNum(), 1);
  const std::string name = Basket()->Items()[0]->name();
  // The draw is random, so any of the three desserts on display is accepted.
  EXPECT_TRUE(name == "mochi" || name == "macaron" || name == "dorayaki") << name;
  EXPECT_FLOAT_EQ(ArmHeight(), Machine()->_from);
  EXPECT_FALSE(Machine()->_item->gameObject().activeSelf());
  EXPECT_FALSE(Machine()->_playBtn->interactable());
  harness.Seconds(2.0f);  // 2 s after the arm came back
  EXPECT_TRUE(Machine()->_playBtn->interactable());

  // Its removal asks first.
  TapBasket();
  auto* ask = Ui()->Get<AskRemoveItemPopup>();
  ASSERT_TRUE(ask->gameObject().activeSelf());
  // A tap on the basket only opens the question; the dessert stays until it is confirmed.
  EXPECT_EQ(Basket()->PickNum(), 1);
  ASSERT_TRUE(ui.Click(&ask->_confirmBtn->gameObject()));
  harness.Seconds(0.8f);
  EXPECT_EQ(Basket()->PickNum(), 0);
}

TEST_F(LuckyDessertTest, OneDessertOnDisplayIsAlwaysDrawnAndAnUnwatchedVideoDrawsNothing) {
  EnterShop();
  GoToMachine();
  // With a single candidate left the random draw has a certain result. It may be drawn again,
  // since the second round also ends with it.
  Machine()->_items.resize(1);  // only the first dessert on display
  const std::string only = Machine()->_items[0]->Item()->name();
  for (int draw = 0; draw < 2; ++draw) {
    Play();
    // A whole round, including the 2 s lock after the arm's return, fits into this wait, so the
    // next click finds the button free.
    harness.Seconds(4.5f);
  }
  ASSERT_EQ(Basket()->PickNum(), 2);
  for (SupermarketItemSO* item : Basket()->Items()) EXPECT_EQ(item->name(), only);

  // From here on the video gives no reward: the basket must stay at two, and the button must not
  // remain locked.
  engine::sdk::AdMediation::Instance().rewarded.script.rewardEarned = false;
  Play();
  harness.Seconds(4.5f);
  EXPECT_EQ(Basket()->PickNum(), 2);
  EXPECT_TRUE(Machine()->_playBtn->interactable());
}

TEST_F(LuckyDessertTest, FullBasketShowsTheToastWithoutAVideo) {
  EnterShop();
  // The basket is filled at the shelves first, so the machine meets a full one at the first press.
  for (int i = 0; i < Basket()->MaxSlot(); ++i) Pick("Snack", "chips");
  ASSERT_TRUE(Basket()->IsFull());
  GoToMachine();
  Play();
  harness.Seconds(0.3f);
  EXPECT_TRUE(Ui()->Notify()->gameObject().activeInHierarchy());
  harness.Seconds(2.0f);
  EXPECT_TRUE(Machine()->_playBtn->interactable());
  // 80 is the arm's height at rest, so this shows that no draw is under way.
  EXPECT_FLOAT_EQ(ArmHeight(), 80.0f);
}

}  // namespace
}  // namespace shop
