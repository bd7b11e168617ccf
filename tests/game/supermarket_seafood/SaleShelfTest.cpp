// The sale shelf and its combo stands on the real scene: the selection kept in its file across
// restarts, unreadable or stale content handled, and combos bought by taps for coins or a video.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/sdk/AdMediation.h"
#include "game/core/JsonDataService.h"
#include "game/core/SupermarketItemData.h"
#include "game/supermarket_seafood/SaleComboCtrl.h"
#include "game/supermarket_seafood/SaleData.h"
#include "game/supermarket_seafood/ShelfSaleCtrl.h"
#include "game/ui/AskRemoveItemPopup.h"
#include "game/ui/BuyComboPopup.h"
#include "game/ui/NotEnoughMoneyPopup.h"
#include "game/ui/NotifyCtrl.h"

namespace shop {
namespace {

constexpr const char* kSale = "Canvas/SupermarketPanel/Shelves/Viewport/Content/Page1/Sale";

std::filesystem::path SaleFile() { return JsonDataService::FullPath(SaleData::FileName); }
std::string ReadSaleFile() {
  engine::ReadResult r = engine::Files::ReadAllText(SaleFile());
  return r.ok() ? r.text : "<none>";
}
void WriteSaleFile(const std::string& text) { ASSERT_TRUE(engine::Files::WriteAllText(SaleFile(), text)); }

class SaleShelfTest : public ShopTest {
 protected:
  static ShelfSaleCtrl* Shelf() { return Shop()->GetComponentInChildren<ShelfSaleCtrl>(true); }
  static SaleComboCtrl* Stand(int k) { return Shelf()->_saleCombos[k].Get(); }
  static SlotShelfCtrl* SaleSlot(int i) { return Shelf()->_slots[i].Get(); }

  void GoToSalePage() {
    ASSERT_TRUE(ui.Click(std::string(kShop) + "/Arrows/Right"));
    harness.Seconds(1.0f);
  }
  // Reads back the game after a restart, the clock moved on by some days.
  void RestartDaysLater(int days) {
    engine::Clock::Advance(std::chrono::hours(24 * days));
    harness.Restart();
    SetUp();
  }
  BuyComboPopup* Dialog() { return Ui()->Get<BuyComboPopup>(); }
  void BuyCombo(int stand, bool left) {
    ASSERT_TRUE(ui.Click(std::string(kSale) + "/Combos/Combo" + std::to_string(stand)));
    harness.Seconds(0.8f);
    ASSERT_TRUE(Dialog()->gameObject().activeSelf());
    ASSERT_TRUE(ui.Click(&(left ? Dialog()->_leftOptionBtn : Dialog()->_rightOptionBtn)->gameObject()));
    harness.Seconds(2.0f);  // the dialog closes (or a video plays), the products fly in
  }
};

TEST_F(SaleShelfTest, SelectionIsKeptOnDayTwoAndRedrawnOnDayThree) {
  EnterShop();
  const std::string first = ReadSaleFile();
  // Compact, its members in order, the day with slashes.
  EXPECT_EQ(first.rfind("{\"SaleItems\":[", 0), 0u) << first;
  EXPECT_NE(first.find("],\"SaleCombos\":["), std::string::npos) << first;
  EXPECT_NE(first.find("],\"DayStartSale\":\"2026/01/15\"}"), std::string::npos) << first;
  ASSERT_EQ(Shelf()->SaleData().SaleItems.size(), 3u);
  ASSERT_EQ(Shelf()->SaleData().SaleCombos.size(), 2u);
  EXPECT_NE(Shelf()->SaleData().SaleCombos[0], Shelf()->SaleData().SaleCombos[1]);
  for (int i = 0; i < 3; ++i) {
    SupermarketItemSO* item = SaleSlot(i)->Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name(), Shelf()->SaleData().SaleItems[i]);
    EXPECT_EQ(item->GetParam(SupermarketItemSO::SaleValueParam), "0.2");
    EXPECT_EQ(SaleSlot(i)->_priceTxt->text(), std::to_string(item->GetPrice()));
  }

  RestartDaysLater(2);
  EnterShop();
  EXPECT_EQ(ReadSaleFile(), first);

  RestartDaysLater(1);
  EnterShop();
  EXPECT_EQ(Shelf()->SaleData().DayStartSale, "2026/01/18");
  EXPECT_NE(ReadSaleFile().find("\"DayStartSale\":\"2026/01/18\""), std::string::npos);
}

TEST_F(SaleShelfTest, UnreadableOrStaleContentIsRedrawnOrHidden) {
  struct Case {
    const char* file;
    bool kept;        // the stored selection stays in force
    bool movedAside;  // the file was malformed
  } cases[] = {
      {"{\"SaleItems\":[\"chips\",\"cola\",\"donut\"],\"SaleCombos\":[\"party-pack\",\"sweet-tooth\"],"
       "\"DayStartSale\":\"2026.01.14\"}",
       true, false},
      {"{\"SaleItems\":[\"chips\"],\"SaleCombos\":[],\"DayStartSale\":\"14/01/2026\"}", false, false},
      {"{\"SaleItems\":\"chips\",\"SaleCombos\":[],\"DayStartSale\":\"2026/01/14\"}", false, false},
      {"{not json", false, true},
  };
  for (const Case& c : cases) {
    harness.Restart();
    SetUp();
    std::filesystem::remove(engine::JsonFile::CorruptPathFor(SaleFile()));
    WriteSaleFile(c.file);
    EnterShop();
    const std::string now = ReadSaleFile();
    EXPECT_EQ(now == c.file, c.kept) << c.file;
    EXPECT_EQ(std::filesystem::exists(engine::JsonFile::CorruptPathFor(SaleFile())), c.movedAside) << c.file;
    if (!c.kept) {
      EXPECT_NE(now.find("\"DayStartSale\":\"2026/01/15\""), std::string::npos) << c.file;
    }
    EXPECT_TRUE(SaleSlot(0)->gameObject().activeSelf()) << c.file;
  }
}

TEST_F(SaleShelfTest, NamesTheCatalogueNoLongerHasLeaveTheirPlacesHidden) {
  WriteSaleFile(
      "{\"SaleItems\":[\"chips\",\"gone-snack\",\"../Fish/tuna\"],\"SaleCombos\":[\"no-such-combo\",\"party-pack\"],"
      "\"DayStartSale\":\"2026/01/15\"}");
  EnterShop();
  GoToSalePage();
  EXPECT_TRUE(SaleSlot(0)->gameObject().activeSelf());
  EXPECT_FALSE(SaleSlot(1)->gameObject().activeSelf());
  EXPECT_FALSE(SaleSlot(2)->gameObject().activeSelf());
  EXPECT_FALSE(Stand(0)->gameObject().activeSelf());
  ASSERT_TRUE(Stand(1)->gameObject().activeSelf());
  EXPECT_EQ(Stand(1)->_comboNameTxt->text(), "Party pack");

  ASSERT_TRUE(ui.Click(&SaleSlot(0)->gameObject()));  // named after its product now
  harness.Seconds(0.7f);
  ASSERT_EQ(Basket()->PickNum(), 1);
  EXPECT_EQ(Basket()->Items()[0]->GetPrice(), SupermarketItemData::GetItem("chips")->Price * 4 / 5);
}

TEST_F(SaleShelfTest, ComboForCoinsThenByVideoEachKeepsItsOwnPrice) {
  // party-pack: chips 25 and cola 20.
  WriteSaleFile(
      "{\"SaleItems\":[\"chips\",\"cola\",\"donut\"],\"SaleCombos\":[\"party-pack\",\"sweet-tooth\"],"
      "\"DayStartSale\":\"2026/01/15\"}");
  EnterShop();
  GoToSalePage();
  EXPECT_EQ(Stand(0)->GetPrice(0.1f), 40);
  EXPECT_EQ(Stand(0)->GetPrice(0.5f), 22);

  BuyCombo(0, true);
  EXPECT_FALSE(Dialog()->gameObject().activeSelf());
  std::vector<SupermarketItemSO*> items = Basket()->Items();
  ASSERT_EQ(items.size(), 2u);
  // Each product's discount is cut separately: 23 + 18, one more than the combined 40.
  EXPECT_EQ(items[0]->GetPrice() + items[1]->GetPrice(), 41);
  for (SupermarketItemSO* item : items) EXPECT_EQ(item->GetParam(SupermarketItemSO::ItemCombParam), "party-pack");

  BuyCombo(0, false);  // the reward is earned
  items = Basket()->Items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[2]->GetPrice() + items[3]->GetPrice(), 13 + 10);
  EXPECT_EQ(items[0]->GetPrice() + items[1]->GetPrice(), 41);  // not re-priced by the later purchase

  // A tap on the basket offers every combo product; yes takes them all out.
  TapBasket();
  auto* ask = Ui()->Get<AskRemoveItemPopup>();
  ASSERT_TRUE(ask->gameObject().activeSelf());
  ASSERT_TRUE(ui.Click(&ask->_confirmBtn->gameObject()));
  harness.Seconds(0.8f);
  EXPECT_EQ(Basket()->PickNum(), 0);
}

TEST_F(SaleShelfTest, CoinsCapacityAndAnUnearnedVideo) {
  WriteSaleFile(
      "{\"SaleItems\":[\"chips\",\"cola\",\"donut\"],\"SaleCombos\":[\"party-pack\",\"sweet-tooth\"],"
      "\"DayStartSale\":\"2026/01/15\"}");
  UserData::Instance().SetCoin(39);  // one short of the coin option
  EnterShop();
  GoToSalePage();
  BuyCombo(0, true);
  EXPECT_TRUE(Ui()->NotEnoughMoney()->gameObject().activeSelf());
  EXPECT_TRUE(Dialog()->gameObject().activeSelf());  // the offer stays
  EXPECT_EQ(Basket()->PickNum(), 0);
  Ui()->NotEnoughMoney()->HidePopup(nullptr);
  Dialog()->HidePopup(nullptr);
  harness.Seconds(0.8f);

  // Enough for the combined test, not for the products one by one: the first enters.
  UserData::Instance().SetCoin(40);
  BuyCombo(0, true);
  EXPECT_EQ(Basket()->PickNum(), 1);
  EXPECT_TRUE(Ui()->NotEnoughMoney()->gameObject().activeSelf());
  Ui()->NotEnoughMoney()->HidePopup(nullptr);
  harness.Seconds(0.8f);

  UserData::Instance().SetCoin(1000);
  engine::sdk::AdMediation::Instance().rewarded.script.rewardEarned = false;
  BuyCombo(0, false);
  harness.Seconds(1.0f);
  EXPECT_EQ(Basket()->PickNum(), 1);
  EXPECT_TRUE(Dialog()->gameObject().activeSelf());
  Dialog()->HidePopup(nullptr);
  harness.Seconds(0.8f);

  // A combo larger than the free places shows the toast and no offer.
  ASSERT_TRUE(ui.Click(std::string(kShop) + "/Arrows/Left"));
  harness.Seconds(1.0f);
  while (Basket()->PickNum() < Basket()->MaxSlot() - 1) Pick("Snack", "chips");
  ASSERT_TRUE(ui.Click(std::string(kShop) + "/Arrows/Right"));
  harness.Seconds(1.0f);
  ASSERT_TRUE(ui.Click(std::string(kSale) + "/Combos/Combo0"));
  harness.Seconds(0.3f);
  EXPECT_FALSE(Dialog()->gameObject().activeSelf());
  EXPECT_TRUE(Ui()->Notify()->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace shop
