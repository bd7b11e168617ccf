// The basket and shelf slots on a small canvas: flights in and out, the places' states, the
// copies each place keeps, and the sway.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/GameLibrary.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/SupermarketItemData.h"
#include "game/supermarket_seafood/BasketCtrl.h"
#include "game/supermarket_seafood/ItemSpmkIconCtrl.h"
#include "game/supermarket_seafood/SlotBasket.h"
#include "game/supermarket_seafood/SlotShelfCtrl.h"

namespace {

// Makes an object with a RectTransform under the given parent; a null parent makes it a root.
engine::GameObject* Rect(const std::string& name, engine::GameObject* parent) {
  return engine::GameObject::Create<engine::RectTransform>(name, parent);
}

class BasketTest : public ::testing::Test {
 protected:
  static constexpr int kPlaces = 4;

  void SetUp() override {
    game::RegisterGameTypes();
    canvas = Rect("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    shelf = Rect("Snack", canvas);
    // The tag marks this object as a shelf; its name, "Snack", is what a slot's item is expected
    // to carry as ShelfName.
    shelf->SetTag(SlotShelfCtrl::ShelfTag);

    engine::GameObject* basketObject = Rect("Basket", canvas);
    // Kept inactive while it is wired, so the basket wakes at SetActive(true) below with its
    // transform and all four places already in the list.
    basketObject->SetActive(false);
    basket = basketObject->AddComponent<BasketCtrl>();
    basket->_rectTransform = basketObject->transform().AsRectTransform();
    for (int i = 0; i < kPlaces; ++i) {
      engine::GameObject* place = Rect("Place" + std::to_string(i), basketObject);
      auto* slot = place->AddComponent<SlotBasket>();
      engine::GameObject* view = Rect("View", place);
      auto* icon = view->AddComponent<ItemSpmkIconCtrl>();
      icon->m_IconImg = Rect("Icon", view)->AddComponent<engine::Image>();
      slot->_spmkIconCtrl = icon;
      // The waits in the tests depend on these two times: they run 0.6 s after a product is put in
      // and 0.5 s after one is taken out. Longer flights need longer waits.
      slot->_timeMove = 0.5f;
      slot->_timeFly = 0.4f;
      // List order matters: the first product goes to place 0, and a full basket gives up its last
      // place first.
      basket->_basketSlots.emplace_back(slot);
    }
    basketObject->SetActive(true);
  }

  // A run-time filled slot of the shelf, with two pictures and price texts.
  SlotShelfCtrl* AddSlot(const std::string& product) {
    engine::GameObject* go = Rect("Slot", shelf);
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    engine::GameObject* views = Rect(SlotShelfCtrl::ViewsChild, go);
    Rect("A", views)->AddComponent<engine::Image>();
    Rect("B", views)->AddComponent<engine::Image>();
    auto* slot = go->AddComponent<SlotShelfCtrl>();
    slot->_priceTxt = Rect("Price", go)->AddComponent<engine::Text>();
    engine::GameObject* tag = Rect("SaleTag", go);
    slot->_saleTxt = Rect("Old", tag)->AddComponent<engine::Text>();
    // A non-fatal check, since gtest's ASSERT macros return without a value and cannot be used in
    // a function that returns a pointer.
    EXPECT_TRUE(slot->Init(SupermarketItemData::GetItem(product)));
    return slot;
  }

  engine::testing::Harness h;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* shelf = nullptr;
  BasketCtrl* basket = nullptr;
};

TEST_F(BasketTest, SlotInitMakesItsOwnNamedCopyOnItsShelf) {
  SlotShelfCtrl* slot = AddSlot("chips");
  SupermarketItemSO* catalogue = SupermarketItemData::GetItem("chips");
  // The slot must work on its own copy, or a sale set on one slot would change the catalogue's
  // product.
  ASSERT_NE(slot->Item(), catalogue);
  EXPECT_EQ(slot->Item()->name(), "chips");
  EXPECT_EQ(slot->Item()->ShelfName, "Snack");
  EXPECT_EQ(slot->gameObject().name(), "chips");
  // Pictures under "Views", last first; the first is where the flight starts.
  ASSERT_EQ(slot->_viewItems.size(), 2u);
  EXPECT_EQ(slot->GetFirstView()->name(), "B");
  EXPECT_EQ(slot->_viewItems[0]->sprite(), catalogue->GetIcon());

  // A sale value of 0.2 takes a fifth off: a price of 50 would show 40, with 50 as the old price
  // and the sale tag switched on.
  slot->AddParam(SupermarketItemSO::SaleValueParam, "0.2");
  EXPECT_EQ(slot->_priceTxt->text(), std::to_string(catalogue->Price - catalogue->Price / 5));
  EXPECT_EQ(slot->_saleTxt->text(), std::to_string(catalogue->Price));
  EXPECT_TRUE(slot->_saleTxt->gameObject().parent()->activeSelf());
  // The sale went to the slot's copy only, so the catalogue item still has no parameters.
  EXPECT_EQ(catalogue->CountParam(), 0);

  // A null product is refused, and the slot keeps the item it had.
  EXPECT_FALSE(slot->Init(nullptr));
  EXPECT_EQ(slot->Item()->name(), "chips");
}

TEST_F(BasketTest, ProductFliesInThenTheSlotIsPickableAgain) {
  SlotShelfCtrl* slot = AddSlot("cola");
  int landed = 0;
  ASSERT_TRUE(basket->PutInItem(slot, [&] { ++landed; }));
  // The place is taken at once; the shelf picture is away while the product flies.
  EXPECT_EQ(basket->PickNum(), 1);
  EXPECT_TRUE(basket->BasketSlots()[0]->IsOccupied());
  EXPECT_FALSE(slot->CanPick());
  EXPECT_FALSE(slot->GetFirstView()->activeSelf());
  EXPECT_FALSE(basket->TakeOutItem());  // nothing leaves while a product flies in

  // Outlasts the 0.5 s flight, so the callback has run once and the shelf picture is back.
  h.Seconds(0.6f);
  EXPECT_EQ(landed, 1);
  EXPECT_TRUE(slot->CanPick());
  EXPECT_TRUE(slot->GetFirstView()->activeSelf());
  EXPECT_TRUE(basket->CanTakeOut());
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "Basket Add: cola"));
}

TEST_F(BasketTest, PlaceFlyingOutStaysTakenUntilItsFlightEnds) {
  SlotShelfCtrl* slot = AddSlot("cola");
  // The same slot fills all four places without a wait: PutInItem does not require CanPick, which
  // is false while the slot's product flies.
  for (int i = 0; i < kPlaces; ++i) ASSERT_TRUE(basket->PutInItem(slot, {}));
  // A fifth product is refused although the first four are still in the air, because a place
  // counts as taken from the start of its flight.
  EXPECT_FALSE(basket->PutInItem(slot, {}));
  h.Seconds(0.6f);
  ASSERT_TRUE(basket->IsFull());

  std::vector<SlotBasket*> emptied;
  // Captures the local vector by reference, so it has to be removed from the Observer singleton
  // before the test returns.
  auto handler = Qo::ObserverCallback::FromCallable(
      this, [&](const std::any& data) { emptied.push_back(*std::any_cast<SlotBasket*>(&data)); });
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnTakeOut, handler);
  ASSERT_TRUE(basket->TakeOutItem());
  // The notice goes out as the flight starts, before any time has passed.
  ASSERT_EQ(emptied.size(), 1u);
  EXPECT_EQ(emptied[0], basket->BasketSlots()[kPlaces - 1].Get());
  EXPECT_FALSE(basket->IsFull());
  // During the flight out the two views of the basket differ: the count has already dropped from 4
  // to 3, but the place is not free until the product is gone.
  EXPECT_EQ(basket->PickNum(), kPlaces - 1);
  EXPECT_FALSE(basket->PutInItem(slot, {}));  // the last place is still flying out

  h.Seconds(0.5f);
  EXPECT_FALSE(basket->BasketSlots()[kPlaces - 1]->IsOccupied());
  EXPECT_TRUE(basket->PutInItem(slot, {}));
  Qo::Observer::Instance().RemoveObserver(ObserverTopic::OnTakeOut, handler);
}

TEST_F(BasketTest, EachPlaceKeepsThePriceItWasPickedAt) {
  // A stand's slot marked again after a purchase must not re-price what is in the basket.
  SlotShelfCtrl* slot = AddSlot("chips");
  slot->AddParam(SupermarketItemSO::SaleValueParam, "0.5");
  ASSERT_TRUE(basket->PutInItem(slot, {}));
  h.Seconds(0.6f);
  // Replaces the slot's 0.5 with 0.1 after the first pick; the copy already in the basket must not
  // follow.
  slot->AddParam(SupermarketItemSO::SaleValueParam, "0.1");
  ASSERT_TRUE(basket->PutInItem(slot, {}));
  h.Seconds(0.6f);

  const int price = slot->Item()->Price;
  std::vector<SupermarketItemSO*> items = basket->Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NE(items[0], items[1]);
  // With a price of 50, the first pick costs 25 and the second 45, in the order they were picked.
  EXPECT_EQ(items[0]->GetPrice(), price - price / 2);
  EXPECT_EQ(items[1]->GetPrice(), price - price / 10);
}

TEST_F(BasketTest, ClearingCutsFlightsShortAndGivesTheSlotBack) {
  SlotShelfCtrl* slot = AddSlot("cola");
  int landed = 0;
  ASSERT_TRUE(basket->PutInItem(slot, [&] { ++landed; }));
  // Called in mid-flight: the landing callback is dropped, not run early, so `landed` is still 0
  // after the flight's full time has passed.
  basket->ClearBasket();
  h.Seconds(0.6f);
  EXPECT_EQ(landed, 0);
  EXPECT_EQ(basket->PickNum(), 0);
  EXPECT_TRUE(slot->CanPick());
  EXPECT_TRUE(slot->GetFirstView()->activeSelf());
  // True even with an empty basket: here it says that no flight is in the way, not that there is
  // something to take.
  EXPECT_TRUE(basket->CanTakeOut());
}

TEST_F(BasketTest, SwayFollowsTheScrollSpeed) {
  // Each row is a scroll speed and the expected offset. The values follow the speed squared over
  // 40000 with the sign kept: 1000 gives 25 and 2000 gives 100, while 5000 would give 625 and is
  // held at the limit of 100.
  const float table[][2] = {{0, 0}, {1000, 25}, {-1000, -25}, {2000, 100}, {-2000, -100}, {5000, 100}, {-5000, -100}};
  for (const auto& row : table) EXPECT_FLOAT_EQ(BasketCtrl::SwayOffset(row[0], 40000, -100, 100), row[1]) << row[0];

  auto* scroll = Rect("Shelves", canvas)->AddComponent<engine::ScrollRect>();
  // Assigned after the basket was activated, which works because Update reads the scroll's speed
  // through this field.
  basket->_scrollRect = scroll;
  scroll->SetVelocity({1000, 0});
  h.Frame();  // the basket's Update reads the speed before the scroll's LateUpdate decays it
  // Matches the table's row for 1000, so the basket's own settings must give the same result as
  // the numbers passed to SwayOffset above.
  EXPECT_FLOAT_EQ(basket->_rectTransform->anchoredPosition().x, 25);
}

}  // namespace
