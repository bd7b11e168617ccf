// The blind-box machine on the real scene: its states, a draw after a rewarded video played by
// taps, the closed box in the basket, and the remote switch read once.
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/AdMediation.h"
#include "game/core/RemoteValue.h"
#include "game/core/SupermarketItemData.h"
#include "game/supermarket_seafood/BlindboxMachineCtrl.h"
#include "game/supermarket_seafood/BlindboxStateMachine.h"
#include "game/supermarket_seafood/ItemSpmkIconCtrl.h"
#include "game/ui/AskPopup.h"
#include "game/ui/AskRemoveItemPopup.h"
#include "game/ui/NotifyCtrl.h"

namespace shop {
namespace {

constexpr const char* kMachine = "Canvas/SupermarketPanel/Shelves/Viewport/Content/Page3/Blindbox";

class BlindboxMachineTest : public ShopTest {
 protected:
  static BlindboxStateMachine* Machine() { return Shop()->GetComponentInChildren<BlindboxStateMachine>(true); }
  void GoToMachine() {
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(ui.Click(std::string(kShop) + "/Arrows/Right"));
      harness.Seconds(0.9f);
    }
  }
  void Pull() { ASSERT_TRUE(ui.Click(std::string(kMachine) + "/PullBtn")); }
};

TEST_F(BlindboxMachineTest, IdleAndActTakeTurnsUntilAPullDrawsABoxIntoTheBasket) {
  EnterShop();
  GoToMachine();
  // Idle and the attract animation take turns while nothing is drawn.
  const std::string before = Machine()->CurrentState();
  EXPECT_TRUE(before == "idle" || before == "act") << before;

  Pull();
  harness.Seconds(0.7f);  // the video
  EXPECT_EQ(Machine()->CurrentState(), "gachagacha");
  EXPECT_FALSE(Machine()->CatcherBtn->interactable());
  harness.Seconds(1.2f);
  EXPECT_EQ(Machine()->CurrentState(), "gacha");
  harness.Seconds(1.5f);  // the box drops and flies into the basket
  ASSERT_EQ(Basket()->PickNum(), 1);
  SupermarketItemSO* prize = Basket()->Items()[0];
  EXPECT_TRUE(SupermarketItemData::IsItemBlindBox(*prize)) << prize->name();
  EXPECT_FALSE(prize->GetParam(SupermarketItemSO::SkinParam).empty());
  // The basket shows the closed box with that look, not the product.
  ItemSpmkIconCtrl* view = Basket()->BasketSlots()[0]->_spmkIconCtrl.Get();
  EXPECT_TRUE(view->m_BlindboxSkel->gameObject().activeSelf());
  EXPECT_FALSE(view->m_IconImg->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Machine()->Blindbox->transform().localPosition().y, Machine()->StartPosY);
  EXPECT_EQ(Machine()->CurrentState(), "gacha");  // still busy for 2 s
  harness.Seconds(2.2f);
  EXPECT_NE(Machine()->CurrentState(), "gacha");
  EXPECT_TRUE(Machine()->CatcherBtn->interactable());

  // Its removal asks first.
  TapBasket();
  auto* ask = Ui()->Get<AskRemoveItemPopup>();
  ASSERT_TRUE(ask->gameObject().activeSelf());
  ASSERT_TRUE(ui.Click(&ask->_confirmBtn->gameObject()));
  harness.Seconds(0.8f);
  EXPECT_EQ(Basket()->PickNum(), 0);
}

TEST_F(BlindboxMachineTest, UnwatchedVideoOrFullBasketDrawsNothing) {
  EnterShop();
  engine::sdk::AdMediation::Instance().rewarded.script.rewardEarned = false;
  GoToMachine();
  Pull();
  harness.Seconds(4.0f);
  EXPECT_EQ(Basket()->PickNum(), 0);
  EXPECT_NE(Machine()->CurrentState(), "gachagacha");

  engine::sdk::AdMediation::Instance().rewarded.script.rewardEarned = true;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(ui.Click(std::string(kShop) + "/Arrows/Left"));
    harness.Seconds(0.9f);
  }
  for (int i = 0; i < Basket()->MaxSlot(); ++i) Pick("Snack", "chips");
  GoToMachine();
  Pull();
  harness.Seconds(0.3f);
  EXPECT_TRUE(Ui()->Notify()->gameObject().activeInHierarchy());
  harness.Seconds(3.0f);
  EXPECT_NE(Machine()->CurrentState(), "gacha");
}

TEST_F(BlindboxMachineTest, TheRemoteSwitchIsReadOnceAtCreation) {
  RemoteValue::SetENABLE_BLIND_BOX(false);
  EnterShop();
  auto* machine = Shop()->GetComponentInChildren<BlindboxMachineCtrl>(true);
  EXPECT_FALSE(machine->gameObject().activeSelf());
  RemoteValue::SetENABLE_BLIND_BOX(true);  // too late for this run
  ASSERT_TRUE(ui.Click(std::string(kShop) + "/XBtn"));
  harness.Seconds(0.6f);
  ASSERT_TRUE(ui.Click(Ui()->AskPopup()->path() + "/Popup/OkBtn"));
  harness.Seconds(1.0f);
  EnterShop();
  EXPECT_FALSE(machine->gameObject().activeSelf());
}

}  // namespace
}  // namespace shop
