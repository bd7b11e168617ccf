// The item picker: a viewer request's item first and marked, the lock, price and video badges,
// and each way a tap selects (free or owned), buys (coins), unlocks (video) or refuses (level).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/sdk/AdMediation.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/cooking_live/DecorItemSelectionLayout.h"
#include "game/core/DataCache.h"
#include "game/core/UserData.h"
#include "game/ui/NotEnoughMoneyPopup.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/UIManager.h"

namespace {

// Builds a small scene by hand: a canvas with the UI manager, the two popups a refused tap can
// need, and a picker with a bare slot template. Tests fill the picker with SetItems, tap slots,
// and read the outcome from the selected names, the coins, the owned items and the slots' badges.
class ItemPicker : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    auto* root = engine::GameObject::Create<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<UIManager>();
    engine::InstantiatePrefab("Prefabs/UI/Notify", root);
    engine::InstantiatePrefab("Prefabs/UI/NotEnoughMoneyPopup", root);
    picker =
        engine::GameObject::Create<engine::RectTransform>("Picker", root)->AddComponent<DecorItemSelectionLayout>();
    // The picker is its own holder, and the slot template and the mark hang under the same object.
    picker->_holder = &picker->transform();
    picker->_decorItemPrefab = MakeTemplate(&picker->gameObject());
    auto* mark = engine::GameObject::Create<engine::RectTransform>("Mark", &picker->gameObject());
    picker->_markObj = mark->AddComponent<MarkObject>();
    // Tests that set no coins of their own start with 50, which the locked item test relies on
    // when it checks that nothing was spent.
    UserData::Instance().SetCoin(50);
  }

  static DecorItemSlot* MakeTemplate(engine::GameObject* parent) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Slot", parent);
    // The template is switched off before its components are added and stays off, so it is wired
    // up without ever being on show.
    go->SetActive(false);
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    auto* slot = go->AddComponent<DecorItemSlot>();
    // Without a second argument the child hangs directly under the slot; with one it hangs under
    // that object, which gives the price and the level text their own parents.
    auto child = [go](const char* name, engine::GameObject* under = nullptr) {
      return engine::GameObject::Create<engine::RectTransform>(name, under ? under : go);
    };
    slot->_icon = child("Icon")->AddComponent<engine::Image>();
    slot->_adsIcon = child("Ads")->AddComponent<engine::Image>();
    slot->_highlight = child("Highlight")->AddComponent<engine::Image>();
    // The text sits inside a tag object, and it is the tag that is switched on and off. PriceShown
    // therefore looks at the text's parent, not at the text.
    slot->_priceTxt = child("Price", child("PriceTag"))->AddComponent<engine::Text>();
    slot->_lockOverlay = child("Lock")->AddComponent<engine::Image>();
    // The level text hangs under the lock overlay, so it disappears together with it.
    slot->_levelRequire = child("Level", &slot->_lockOverlay->gameObject())->AddComponent<engine::Text>();
    return slot;
  }

  DecorItemSO* NewItem(const std::string& name, UnlockType unlock = UnlockType::Free, int price = 0, int level = 0,
                       DecorType type = DecorType::Mold) {
    // The fixture owns the items and hands out raw pointers. These stay valid when the vector
    // grows, because only the unique_ptrs move, not the items.
    auto item = std::make_unique<DecorItemSO>();
    // The identity and the name differ, as in "test/coin" and "coin". Ownership in UserData is
    // checked by the name.
    item->SetIdentity("test/" + name, name);
    item->ItemType = type;
    item->UnlockType = unlock;
    item->Price = price;
    item->LevelRequire = level;
    owned.push_back(std::move(item));
    return owned.back().get();
  }
  // Indexes into this list count active slots only, so they follow the items on offer even when
  // the picker holds spare slots.
  std::vector<DecorItemSlot*> Active() {
    std::vector<DecorItemSlot*> out;
    for (const auto& s : picker->Slots())
      if (s->gameObject().activeSelf()) out.push_back(s.Get());
    return out;
  }
  std::vector<std::string> Order() {
    std::vector<std::string> out;
    for (auto* s : Active()) out.push_back(s->Info()->name());
    return out;
  }
  // Reads the object's own flag only, so a badge under a hidden parent still counts as shown.
  static bool Shown(engine::Component* c) { return c->gameObject().activeSelf(); }
  static bool PriceShown(DecorItemSlot* s) { return s->_priceTxt->transform().parent()->gameObject().activeSelf(); }
  // Fires the click callback directly, so neither the layout nor a pointer position plays a part.
  void Tap(DecorItemSlot* slot) { slot->Button()->onClick.Invoke(); }
  NotEnoughMoneyPopup* NoMoney() { return UIManager::Instance()->NotEnoughMoney(); }

  engine::testing::Harness harness;
  DecorItemSelectionLayout* picker = nullptr;
  std::vector<std::unique_ptr<DecorItemSO>> owned;
  std::vector<std::string> selected;
  // Each callback adds a name, so a selection reported twice would show up as two entries.
  std::function<void(DecorItemSO*)> record = [this](DecorItemSO* item) { selected.push_back(item->name()); };
};

TEST_F(ItemPicker, ARequestedItemComesFirstAndMarked) {
  DecorItemSO* a = NewItem("A");
  DecorItemSO* x = NewItem("X");
  DecorItemSO* b = NewItem("B");
  // This item is of another kind and is never offered to the picker; it only appears in requests.
  DecorItemSO* topping = NewItem("T", UnlockType::Free, 0, 0, DecorType::Topping1);
  struct Case {
    const char* name;
    std::vector<DecorItemSO*> request;
    std::vector<std::string> order;
    std::string marked;
  } cases[] = {
      {"no request", {}, {"A", "X", "B"}, ""},
      {"request of the kind", {topping, x}, {"X", "A", "B"}, "X"},
      {"request of other kinds", {topping}, {"A", "X", "B"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The request has to be in place before SetItems, which works out the order and the highlight.
    // For {T, X} the topping is passed over because it is not on offer, and X moves ahead of A
    // while A and B keep their order.
    DataCache::RequestInfo().Items = c.request;
    picker->SetItems({a, x, b}, record, nullptr);
    EXPECT_EQ(Order(), c.order);
    // An empty marked name matches no item, so in those cases every highlight must be off.
    for (auto* s : Active()) EXPECT_EQ(Shown(s->_highlight.Get()), s->Info()->name() == c.marked) << s->Info()->name();
  }
  // Slots are reused: three lists made three slots, a shorter list leaves the rest inactive.
  picker->SetItems({b}, record, nullptr);
  EXPECT_EQ(picker->Slots().size(), 3u);
  EXPECT_EQ(Order(), (std::vector<std::string>{"B"}));
}

TEST_F(ItemPicker, BadgesFollowLevelUnlockKindAndOwnership) {
  // Owned before the list is drawn, so this video item must come up with no badge at all.
  UserData::Instance().AddItem("owned-video");
  picker->SetItems({NewItem("free"), NewItem("coin", UnlockType::Coin, 50), NewItem("video", UnlockType::Ads),
                    NewItem("owned-video", UnlockType::Ads), NewItem("locked-coin", UnlockType::Coin, 80, 7)},
                   record, nullptr);
  auto slots = Active();
  // One row per item in the order given above. The last item has both a price and a level
  // requirement, and the lock wins: its price stays hidden. This needs a player below level 7.
  struct Expect {
    bool price, ads, lock;
  } expected[] = {
      {false, false, false}, {true, false, false}, {false, true, false}, {false, false, false}, {false, false, true}};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE(slots[i]->Info()->name());
    EXPECT_EQ(PriceShown(slots[i]), expected[i].price);
    EXPECT_EQ(Shown(slots[i]->_adsIcon.Get()), expected[i].ads);
    EXPECT_EQ(Shown(slots[i]->_lockOverlay.Get()), expected[i].lock);
  }
  EXPECT_EQ(slots[1]->_priceTxt->text(), "50");
  EXPECT_EQ(slots[4]->_levelRequire->text(), "Level 7");
}

TEST_F(ItemPicker, CoinsBuyOnlyWhenEnoughAndOnce) {
  DecorItemSO* coin = NewItem("coin", UnlockType::Coin, 50);
  // One coin short of the price, to test the limit from below; 50 coins against a price of 50 then
  // tests it from the other side.
  UserData::Instance().SetCoin(49);
  picker->SetItems({coin}, record, nullptr);
  Tap(Active()[0]);
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(UserData::Instance().GetCoin(), 49);
  EXPECT_FALSE(UserData::Instance().IsOwnedItem("coin"));
  EXPECT_TRUE(NoMoney()->gameObject().activeSelf());

  UserData::Instance().SetCoin(50);
  // The list is not set again after the coins change, so the balance has to be read at the tap and
  // not when the slot is drawn.
  Tap(Active()[0]);
  Tap(Active()[0]);  // the selected slot again: no second purchase, no second callback
  EXPECT_EQ(selected, (std::vector<std::string>{"coin"}));
  EXPECT_EQ(UserData::Instance().GetCoin(), 0);
  EXPECT_TRUE(UserData::Instance().IsOwnedItem("coin"));
  // The price goes away on the purchase itself, without a new SetItems.
  EXPECT_FALSE(PriceShown(Active()[0]));
  EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Info, "buy item"));
  // The mark is a single object that is moved under the chosen slot.
  EXPECT_EQ(picker->MarkObj()->transform().parent(), &Active()[0]->transform());

  picker->SetItems({coin}, record, nullptr);  // drawn again: owned, so no price
  EXPECT_FALSE(PriceShown(Active()[0]));
}

TEST_F(ItemPicker, ALockedItemOnlyTellsItsLevel) {
  // The price of 10 is well within the 50 coins, so only the level can be what refuses the tap.
  picker->SetItems({NewItem("late", UnlockType::Coin, 10, 7)}, record, nullptr);
  Tap(Active()[0]);
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(UserData::Instance().GetCoin(), 50);
  NotifyCtrl* notify = UIManager::Instance()->Notify();
  ASSERT_NE(notify, nullptr);
  EXPECT_EQ(notify->_message->text(), "This item unlocks at level 7.");
}

TEST_F(ItemPicker, AVideoUnlocksAnItemOnlyWhenItsRewardIsEarned) {
  // The ads manager exists in this test only; the reward is then reported by calling OnRewarded by
  // hand.
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  ads->SetHIEN_QC(true);
  DecorItemSO* video = NewItem("video", UnlockType::Ads, 0, 0, DecorType::Topping2);
  picker->SetItems({video}, record, nullptr);
  // The reward name depends on the item's kind. A kind without a name of its own, such as a plate
  // or a hamburger layer, gets "BuyMold".
  EXPECT_EQ(DecorItemSelectionLayout::GetRewardFor(DecorType::Topping2), "BuyTopping2");
  EXPECT_EQ(DecorItemSelectionLayout::GetRewardFor(DecorType::Jellywater), "BuyJellyWater");
  EXPECT_EQ(DecorItemSelectionLayout::GetRewardFor(DecorType::Topping1), "BuyTopping1");
  EXPECT_EQ(DecorItemSelectionLayout::GetRewardFor(DecorType::Plate), "BuyMold");
  EXPECT_EQ(DecorItemSelectionLayout::GetRewardFor(DecorType::Hamburger_Meat), "BuyMold");

  Tap(Active()[0]);
  // The tap alone neither selects nor unlocks. The choice stays pending until OnRewarded, which
  // then brings ownership, the selection callback and the removal of the video badge together.
  EXPECT_TRUE(selected.empty());  // no reward yet
  ads->OnRewarded();
  EXPECT_EQ(selected, (std::vector<std::string>{"video"}));
  EXPECT_TRUE(UserData::Instance().IsOwnedItem("video"));
  EXPECT_FALSE(Shown(Active()[0]->_adsIcon.Get()));
  EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Info, "ads to buy item"));

  // Owned now: a fresh list selects it on tap, no video asked.
  selected.clear();
  // The third argument names an item to select at once: the callback has already run when SetItems
  // returns, with no tap. The names were cleared before so that the single entry can only come
  // from this call.
  picker->SetItems({video}, record, video);
  EXPECT_EQ(selected, (std::vector<std::string>{"video"}));
}

}  // namespace
