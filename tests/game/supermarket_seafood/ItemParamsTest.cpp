// Run-time parameters of a supermarket product and the price rule every screen uses.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/core/MukbangItemSO.h"
#include "game/core/SupermarketItemData.h"

namespace {

// One price, one sale text and the price to be paid. A null sale adds no parameter at all, whereas
// an empty string adds one without a value; both must leave the price as it is.
struct PriceCase {
  int price;
  const char* sale;  // nullptr: no parameter
  int expected;
};

TEST(ItemParams, PriceCutsTheDiscountTowardZero) {
  // The discount itself loses its fraction, not the final price: 20 % of 4 is 0.8, cut to 0, so 4
  // stays 4; half of 7 is 3.5, cut to 3, which leaves 4.
  const PriceCase cases[] = {
      {15, "0.2", 12}, {4, "0.2", 4},     {15, "0.1", 14}, {7, "0.5", 4},   {10, "0.1", 9},
      {15, "", 15},    {15, nullptr, 15}, {0, "0.5", 0},   {25, "0.2", 20},
  };
  for (const PriceCase& c : cases) {
    SupermarketItemSO item;
    item.Price = c.price;
    if (c.sale) item.AddPram(SupermarketItemSO::SaleValueParam, c.sale);
    EXPECT_EQ(item.GetPrice(), c.expected) << c.price << " at " << (c.sale ? c.sale : "(none)");
    EXPECT_EQ(item.GetOriginalPrice(), c.price);
  }
}

TEST(ItemParams, UnreadableSaleIsLoggedAndSoldAtFullPrice) {
  engine::testing::Harness h;
  // A decimal comma, plain text, values above 1 or below 0, and the two special numbers a float
  // parser may accept are all refused.
  for (const char* bad : {"0,2", "abc", "1.5", "-0.2", "nan", "inf"}) {
    SupermarketItemSO item;
    item.Price = 15;
    item.AddPram(SupermarketItemSO::SaleValueParam, bad);
    EXPECT_EQ(item.GetPrice(), 15) << bad;
  }
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "Unreadable sale_value"));
}

TEST(ItemParams, ParametersAddReplaceRemove) {
  SupermarketItemSO item;
  EXPECT_EQ(item.GetParam("item_comb"), "");
  // Filled beforehand to show that a failed lookup does not write to its output argument.
  std::string value = "untouched";
  EXPECT_FALSE(item.TryGetPram("item_comb", value));
  EXPECT_EQ(value, "untouched");

  item.AddPram("item_comb", "party-pack");
  item.AddPram("item_comb", "sweet-tooth");
  item.AddPram("skin", "blue");
  // Two and not three, because the second item_comb replaced the first.
  EXPECT_EQ(item.CountParam(), 2);
  EXPECT_TRUE(item.TryGetPram("item_comb", value));
  EXPECT_EQ(value, "sweet-tooth");
  item.RemovePram("item_comb");
  // Removing a key that is not there changes nothing, as the count below confirms.
  item.RemovePram("absent");
  EXPECT_FALSE(item.ContainsPram("item_comb"));
  EXPECT_EQ(item.CountParam(), 1);
}

TEST(ItemParams, CopyKeepsIdentityFramesAndParametersApart) {
  engine::testing::Harness h;
  game::RegisterGameTypes();
  SupermarketItemSO* chips = SupermarketItemData::GetItem("chips");
  ASSERT_NE(chips, nullptr);
  ASSERT_FALSE(chips->Steps.empty());

  SupermarketItemSO* copy = SupermarketItemData::Copy(*chips);
  copy->AddPram(SupermarketItemSO::SaleValueParam, "0.5");
  // Taken between the two calls that set the sale, so it must keep 0.5 while its source goes on to
  // 0.1.
  SupermarketItemSO* copyOfCopy = SupermarketItemData::Copy(*copy);
  copy->AddPram(SupermarketItemSO::SaleValueParam, "0.1");

  EXPECT_EQ(copy->name(), "chips");
  EXPECT_EQ(copy->Steps, chips->Steps);
  // The shared catalogue item must not pick up a parameter given to one of its copies.
  EXPECT_EQ(chips->CountParam(), 0);
  EXPECT_EQ(copyOfCopy->GetParam(SupermarketItemSO::SaleValueParam), "0.5");
  // Whole-number division cuts the tenth just as the price rule does: at a price of 25 the
  // discount is 2 and 23 remains.
  EXPECT_EQ(copy->GetPrice(), chips->Price - chips->Price / 10);
}

TEST(ItemParams, BoxAndLeftoverByFrameNames) {
  engine::testing::Harness h;
  game::RegisterGameTypes();
  // chips: "_0" box … "_99" leftover; cola: "_1"… "_99"; donut: "_1"… only.
  struct {
    const char* name;
    bool box, last;
  } cases[] = {{"chips", true, true}, {"cola", false, true}, {"donut", false, false}};
  // The three products cover both frames, the leftover alone, and neither, so one answer cannot be
  // derived from the other.
  for (const auto& c : cases) {
    SupermarketItemSO* item = SupermarketItemData::GetItem(c.name);
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->HasBox(), c.box) << c.name;
    EXPECT_EQ(item->HasLastFrame(), c.last) << c.name;
  }
}

}  // namespace
