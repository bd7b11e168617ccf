// The decor shop and the pet certificate on the real scene, by taps from home's decor button:
// the first opening on the skin tab, the cell states, a coin item bought with exactly its price
// and worn on home, too few coins, a free item worn without owning it, a pet bought with its
// first certificate (today's UTC date, the seal stamped on, the name confirmed), the way back
// home, and all of it kept across a restart.
#include <gtest/gtest.h>

#include <string>

#include "../../support/BannerClearance.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/AdMediation.h"
#include "engine/testing/Harness.h"
#include "engine/text/DateTime.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/UserData.h"
#include "game/progression/CertPopup.h"
#include "game/progression/ConfirmBuyPopup.h"
#include "game/progression/DecorItem.h"
#include "game/progression/DecorPanel.h"
#include "game/progression/ItemDecorManager.h"
#include "game/progression/ListItemDecorController.h"
#include "game/ui/HomePanel.h"
#include "game/ui/NotEnoughMoneyPopup.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIManager.h"

namespace {

constexpr const char* kDecorBtn = "Canvas/HomePanel/Buttons/DecorBtn";
// Ends in a slash so that a category's name, such as table, can be appended to give the tab's
// path.
constexpr const char* kTabs = "Canvas/DecorPanel/Frame/Tabs/";
constexpr const char* kBuyBtn = "Canvas/ConfirmBuyPopup/Popup/BuyBtn";

// These helpers look their object up on each call instead of keeping a pointer, so they can be
// used again after Restart has loaded the scene anew.
DecorPanel* Shop() { return UIManager::Instance()->Decor(); }
ListItemDecorController* List() { return engine::FindObjectOfType<ListItemDecorController>(true); }
ConfirmBuyPopup* Purchase() { return engine::FindObjectOfType<ConfirmBuyPopup>(true); }
// The argument true brings in inactive objects as well. The pet test needs this, as it reads the
// certificate's date after the popup has closed.
CertPopup* Cert() { return engine::FindObjectOfType<CertPopup>(true); }
ItemDecorManager* Catalogue() { return ItemDecorManager::Instance(); }
// A null component counts as not shown, and so does one whose parent is hidden. An EXPECT_FALSE on
// this therefore does not prove that the object exists.
bool Shown(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
// The index in its category of the first entry of that unlock type.
int IndexOf(TypeItemDecor type, TypeUnlockItemDecor unlock) {
  const auto& items = *Catalogue()->GetItemListByType(type);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].typeUnlock == unlock) return static_cast<int>(i);
  // Callers assert that the index is not negative before using it, because it goes straight into
  // the catalogue's list and into Cell.
  return -1;
}
DecorItem* HomeView(TypeItemDecor type) {
  for (DecorItem* view : UIManager::Instance()->Home()->GetComponentsInChildren<DecorItem>(true))
    if (view->type == type) return view;
  return nullptr;
}

class DecorShopScene : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void Start() {
    // Written before the scene loads, so that home comes up without the tutorial in the way of the
    // taps.
    engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
    game::RegisterGameTypes();
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
    harness.Seconds(3.5f);
  }
  // Runs the same start again, so what a test finds afterwards comes from stored data and not from
  // objects of the earlier run. Cells and sprites fetched before it must not be used after it.
  void Restart() {
    harness.Restart();
    Start();
  }
  // A failed ASSERT in a helper returns from the helper alone, and the test carries on with its
  // next line.
  void Open() {
    ASSERT_TRUE(ui.Click(kDecorBtn));
    harness.Seconds(1.5f);
    ASSERT_TRUE(Shown(Shop()));
    testsupport::ExpectClearOfBanner("the decor shop");
  }
  void Tab(const char* type) {
    ASSERT_TRUE(ui.Click(std::string(kTabs) + type));
    harness.Frames(2);
    testsupport::ExpectClearOfBanner(std::string("the decor shop's tab ") + type);
  }
  // Cells follow the order of the catalogue's list for the open tab, so an index from IndexOf fits
  // only while that category is showing. An index out of range throws from at().
  ItemDecor* Cell(int index) { return List()->listItemDecor.at(static_cast<std::size_t>(index)).Get(); }
  void TapIn(ItemDecor* cell, const char* child) {
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(ui.Click(cell->gameObject().FindChild(child)));
    harness.Seconds(0.8f);
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
};

TEST_F(DecorShopScene, ACoinItemBoughtWithExactlyItsPriceIsWornOnHomeAfterARestart) {
  Open();
  EXPECT_TRUE(engine::testing::UiDriver::Find(std::string(kTabs) + "skin/Active")->activeSelf());
  Tab("table");
  const int at = IndexOf(TypeItemDecor::table, TypeUnlockItemDecor::coin);
  ASSERT_GE(at, 0);
  // Taken by value, because the id is still compared after the restart.
  const ItemDecorData item = (*Catalogue()->GetItemListByType(TypeItemDecor::table))[at];
  ItemDecor* cell = Cell(at);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(Shown(cell->buttonBuy.Get()));
  EXPECT_TRUE(Shown(cell->priceTag.Get()));
  EXPECT_FALSE(Shown(cell->buttonOwner.Get()));
  EXPECT_FALSE(Shown(cell->iconAds.Get()));

  // One coin short: the not-enough dialog, the purchase dialog stays.
  UserData::Instance().SetCoin(item.price - 1);
  // The purchase dialog opens even with too few coins; the price is checked when its buy button is
  // tapped.
  TapIn(cell, "BuyBtn");
  ASSERT_TRUE(Shown(Purchase()));
  ASSERT_TRUE(ui.Click(kBuyBtn));
  harness.Seconds(0.8f);
  EXPECT_TRUE(Shown(UIManager::Instance()->NotEnoughMoney()));
  EXPECT_TRUE(Shown(Purchase()));
  EXPECT_FALSE(ItemDecorManager::IsOwnerItem(TypeItemDecor::table, item.id));
  UIManager::Instance()->NotEnoughMoney()->HidePopup(nullptr);
  harness.Seconds(0.8f);

  // Exactly the price is the boundary: it must be enough and leave 0. The purchase dialog is still
  // open from the refused attempt, so buy is tapped again without going through the cell.
  UserData::Instance().SetCoin(item.price);
  ASSERT_TRUE(ui.Click(kBuyBtn));
  harness.Seconds(0.8f);
  EXPECT_FALSE(Shown(Purchase()));
  EXPECT_EQ(UserData::Instance().GetCoin(), 0);
  EXPECT_TRUE(ItemDecorManager::IsOwnerItem(TypeItemDecor::table, item.id));
  // Buying also equips the item, with no separate tap on the equip button.
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::table), item.id);
  // The cell fetched before the purchase is still the live one: it is updated in place, without
  // the tab being opened again.
  EXPECT_TRUE(Shown(cell->buttonEquip.Get()));
  EXPECT_TRUE(Shown(cell->equipFrame.Get()));
  EXPECT_EQ(HomeView(TypeItemDecor::table)->image->sprite(), item.sprite);  // the home view follows at once

  // Read while the shop is open, when the home decor is raised. Closing must bring it down by
  // _moveY.
  const float y = UIManager::Instance()->Home()->MainDecor()->localPosition().y;
  ASSERT_TRUE(ui.Click("Canvas/DecorPanel/Frame/CloseBtn"));
  harness.Seconds(1.5f);
  EXPECT_FALSE(Shown(Shop()));
  EXPECT_NEAR(UIManager::Instance()->Home()->MainDecor()->localPosition().y, y - Shop()->_moveY, 0.5f);

  const std::string picture = item.sprite->name();  // the next run loads its own copy of the asset
  Restart();
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::table), item.id);
  ASSERT_NE(HomeView(TypeItemDecor::table)->image->sprite(), nullptr);
  EXPECT_EQ(HomeView(TypeItemDecor::table)->image->sprite()->name(), picture);
  // A balance of zero has to come back as zero, not be taken for a missing value.
  EXPECT_EQ(UserData::Instance().GetCoin(), 0);
}

TEST_F(DecorShopScene, AFreeItemIsWornWithoutBeingOwned) {
  Open();  // on the skin tab
  const auto& items = *Catalogue()->GetItemListByType(TypeItemDecor::skin);
  int at = -1;
  // Stops at the first free skin not yet owned. One already owned would make the last check of
  // this test fail whatever the tap did.
  for (std::size_t i = 0; i < items.size() && at < 0; ++i)
    if (items[i].typeUnlock == TypeUnlockItemDecor::free &&
        !ItemDecorManager::IsOwnerItem(TypeItemDecor::skin, items[i].id))
      at = static_cast<int>(i);
  ASSERT_GE(at, 0) << "the catalogue needs a free skin not granted on a first run";
  ItemDecor* cell = Cell(at);
  ASSERT_NE(cell, nullptr);
  // A free cell offers both buttons, unlike the coin cell of the table tab, where the owner button
  // is hidden.
  EXPECT_TRUE(Shown(cell->buttonOwner.Get()));
  EXPECT_TRUE(Shown(cell->buttonBuy.Get()));
  TapIn(cell, "OwnerBtn");
  // What is worn and what is owned are stored separately, so code must not take an equipped id as
  // proof of ownership.
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::skin), items[at].id);
  EXPECT_FALSE(ItemDecorManager::IsOwnerItem(TypeItemDecor::skin, items[at].id));
}

TEST_F(DecorShopScene, APetBoughtGetsItsFirstCertificateAndItsName) {
  Open();
  Tab("pet");
  const int at = IndexOf(TypeItemDecor::pet, TypeUnlockItemDecor::coin);
  ASSERT_GE(at, 0);
  const ItemDecorData pet = (*Catalogue()->GetItemListByType(TypeItemDecor::pet))[at];
  // The pet's view exists on home even with no pet equipped; a scale of 0 hides it, and equipping
  // one sets it to 1.
  EXPECT_EQ(HomeView(TypeItemDecor::pet)->transform().localScale().x, 0.0f);  // no pet yet
  UserData::Instance().SetCoin(pet.price + 10);
  TapIn(Cell(at), "BuyBtn");
  ASSERT_TRUE(ui.Click(kBuyBtn));
  // Just two frames, because the seal's delay is already running and is measured below.
  harness.Frames(2);
  ASSERT_TRUE(Shown(Cert()));
  EXPECT_FALSE(Cert()->seal->enabled());
  EXPECT_EQ(Cert()->textDate->text(), ItemDecorManager::GetDateCertPet(pet.id));
  const engine::DateTime utc = engine::DateTime::UtcNow();
  // The parts are joined without leading zeros, so the fifth month reads 5 and not 05.
  EXPECT_EQ(Cert()->textDate->text(),
            std::to_string(utc.Day()) + "." + std::to_string(utc.Month()) + "." + std::to_string(utc.Year()));
  // Stops 0.1 seconds short of the expected stamp, and the next 0.2 seconds end 0.1 past it. The
  // two frames already spent fit within that margin.
  harness.Seconds(1.0f + 0.2f + Cert()->_timeMove - 0.1f);
  EXPECT_FALSE(Cert()->seal->enabled());
  harness.Seconds(0.2f);
  EXPECT_TRUE(Cert()->seal->enabled());
  harness.Seconds(1.0f);

  // The name is put straight into the text field; it reaches the cell and the stored data through
  // the confirm button.
  Cert()->textNamePet->SetText("Biscuit");
  ASSERT_TRUE(ui.Click("Canvas/CertPopup/Popup/ConfirmBtn"));
  harness.Seconds(0.8f);
  EXPECT_FALSE(Shown(Cert()));
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::pet), pet.id);
  EXPECT_EQ(Cell(at)->textNamePet->text(), "Biscuit");
  EXPECT_EQ(HomeView(TypeItemDecor::pet)->transform().localScale().x, 1.0f);

  // Later the change-name button shows the stored date and name with the seal on, and writes no date.
  const std::string date = Cert()->textDate->text();
  // The date was copied as text while the popup was closed, so the comparison below would notice
  // if reopening it changed the date.
  TapIn(Cell(at), "ChangeNameBtn");
  ASSERT_TRUE(Shown(Cert()));
  EXPECT_TRUE(Cert()->seal->enabled());
  EXPECT_EQ(Cert()->textNamePet->text(), "Biscuit");
  EXPECT_EQ(Cert()->textDate->text(), date);
  // The seal is on from the start here, so the stamping must not run a second time.
  EXPECT_FALSE(Cert()->Stamping());

  Restart();
  // The catalogue's own name is passed in as well, so the stored name has to win over it.
  EXPECT_EQ(ItemDecorManager::GetNamePet(pet.id, pet.name), "Biscuit");
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::pet), pet.id);
  EXPECT_EQ(HomeView(TypeItemDecor::pet)->transform().localScale().x, 1.0f);
}

}  // namespace
