// The paying half of the supermarket in the shipped scene: room for a full basket everywhere
// the basket's products are shown.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "game/supermarket_seafood/EndLivePanel.h"
#include "game/supermarket_seafood/PayMachineCtrl.h"
#include "game/supermarket_seafood/PayPanel.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"

namespace shop {
namespace {

TEST_F(ShopTest, EveryCheckoutViewHasRoomForAFullBasket) {
  const size_t full = static_cast<size_t>(Basket()->MaxSlot());
  ASSERT_GT(full, 0u);
  PayMachineCtrl* machine = Ui()->PayPanel()->_payMachineCtrl.Get();
  ASSERT_NE(machine, nullptr);
  EXPECT_GE(machine->ScanItems().size(), full);
  EXPECT_GE(machine->BillItems().size(), full);
  EXPECT_GE(Ui()->SupermarketLive()->_itemMukbangs.size(), full);
  EXPECT_GE(Ui()->EndLive()->ScreenshotLive()->_supermarketItemMukbangs.size(), full);
}

}  // namespace
}  // namespace shop
