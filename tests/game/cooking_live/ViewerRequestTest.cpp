// The viewer request: which dishes meet it (one-sided, plates aside, by asset name), its pay-out
// at once when met and the card's coin flight afterwards; nothing for a dish that misses.
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "engine/core/Log.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/cooking_live/ViewerRequestNotify.h"
#include "game/core/DataCache.h"
#include "game/core/CatalogueChecks.h"
#include "game/core/DecorItemData.h"
#include "game/core/UserData.h"

namespace {

using kitchen::KitchenTest;

// Finds a catalogue item by its type and exact asset name. An unknown name is recorded as a
// non-fatal failure and gives null, so the calling test carries on.
DecorItemSO* Item(DecorType type, const std::string& name) {
  for (DecorItemSO* item : DecorItemData::GetDecorItemByType(type))
    if (item->name() == name) return item;
  ADD_FAILURE() << "no item " << name;
  return nullptr;
}

TEST_F(KitchenTest, ADishMeetsARequestWhenItHoldsEveryRequestedItemButThePlate) {
  DecorItemSO* p1 = Item(DecorType::Plate, "plate-white");
  DecorItemSO* p2 = Item(DecorType::Plate, "plate-blue");
  DecorItemSO* w = Item(DecorType::Jellywater, "mango");
  DecorItemSO* m = Item(DecorType::Mold, "star");
  DecorItemSO* t = Item(DecorType::Topping1, "kiwi");
  DecorItemSO* t2 = Item(DecorType::Topping1, "cherry");
  DecorItemSO* s = Item(DecorType::Topping2, "sprinkles");
  // The fields are, in order, the items, the reward of 30 coins, the viewer's picture, left null
  // here, and the viewer's name.
  const ViewerRequest request{{p1, w, m, t}, 30, nullptr, "Kiki"};
  struct Case {
    const char* name;
    std::vector<DecorItemSO*> dish;
    bool met;
  } cases[] = {
      {"other plate, other order, extra sprinkles", {p2, m, w, t, s}, true},
      {"another topping", {p1, m, w, t2, s}, false},
      {"no jelly water", {p1, m, t}, false},
      {"the request itself", {p1, w, m, t}, true},
      {"an empty dish", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the items are filled in, so a match cannot depend on the reward, picture or name, which
    // differ from the request's.
    ViewerRequest dish;
    dish.Items = c.dish;
    // The direction matters: the request is the object and the dish is the argument. Extra
    // sprinkles in the dish are accepted, but a requested item missing from it is not: with cherry
    // in place of kiwi the result is false.
    EXPECT_EQ(request.Equals(&dish), c.met);
  }
  const ViewerRequest platesOnly{{p1, p2}, 10, nullptr, ""};
  const ViewerRequest empty;
  // With plates left out of the comparison, nothing is left to ask for, so even an empty dish
  // meets this request.
  EXPECT_TRUE(platesOnly.Equals(&empty));
  EXPECT_FALSE(request.Equals(nullptr));
}

TEST_F(KitchenTest, AMetRequestPaysAtOnceThenTheCardFliesTheCoins) {
  ViewerRequestNotify* card = Ui()->PreCooking()->_viewerRequest.Get();
  ASSERT_NE(card, nullptr);
  // The card compares a dish with this shared request, so it must be stored before the first
  // check.
  DataCache::RequestInfo() = {{Item(DecorType::Plate, "plate-white"), Item(DecorType::Jellywater, "mango"),
                               Item(DecorType::Mold, "star"), Item(DecorType::Topping1, "kiwi")},
                              30,
                              nullptr,
                              "Kiki"};
  // The balance is the baseline for both outcomes: a miss must leave it as it is, a match must
  // raise it by exactly 30.
  const int coins = UserData::Instance().GetCoin();
  EXPECT_FALSE(card->Check({Item(DecorType::Mold, "star")}));  // misses: nothing at all
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);

  Ui()->PreCooking()->gameObject().SetActive(true);  // the card's coin bar is on screen
  harness.Frames(2);
  CoinBarCtrl* bar = card->_coinBarCtrl.Get();
  // The number drawn on the bar is followed apart from the balance, since it catches up only after
  // the coins have flown.
  const int shown = bar->CurrentCoin();
  EXPECT_TRUE(card->Check(DataCache::RequestInfo().Items));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + 30);  // paid before any animation
  // The payment is already made while the card is still hidden; it appears after its own delay,
  // and the extra 0.1 s below steps past that moment.
  EXPECT_FALSE(card->gameObject().activeSelf());
  harness.Seconds(card->_delayToShow + 0.1f);
  EXPECT_TRUE(card->gameObject().activeSelf());
  EXPECT_EQ(card->_rewardTxt->text(), "30");
  EXPECT_EQ(card->_botName->text(), "Kiki");
  // The waits follow the order of the animation: the card hides itself first, then the bar has up
  // to 4 s to reach the old number plus 30.
  ASSERT_TRUE(harness.FramesUntil([&] { return !card->gameObject().activeSelf(); }, 3.0f));
  ASSERT_TRUE(harness.FramesUntil([&] { return bar->CurrentCoin() == shown + 30; }, 4.0f));
}

TEST_F(KitchenTest, TheDisplayListsStartWithSprinklesThatNeedNoPurchase) {
  DecorItemData::GetSortedItems(DecorType::Topping2);
  // This must come before the deliberate bad list below, because that one puts the same message
  // into the log.
  EXPECT_FALSE(harness.log().ContainsSubstring(engine::LogLevel::Error, "which is preselected"));
  // A list that starts with the mint leaf triggers the error, which shows that the silence above
  // comes from a good catalogue and not from a check that never reports.
  CatalogueChecks::CheckFirstSprinkles("SO/Sort/Test", {Item(DecorType::Topping2, "mint-leaf")});
  EXPECT_TRUE(harness.log().ContainsSubstring(
      engine::LogLevel::Error, "'SO/Sort/Test' starts with 'SO/DecorItem/Topping2/mint-leaf', which is preselected"));
}

}  // namespace
