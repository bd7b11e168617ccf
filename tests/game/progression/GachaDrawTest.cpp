// The gacha's day bag and its weighted draw of a position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/GachaDraw.h"

namespace {

TEST(GachaDraw, TheFullBagListsEverySlotOnceAsOneDigit) {
  EXPECT_EQ(GachaDraw::FullBag(8), ",0,1,2,3,4,5,6,7");
  EXPECT_EQ(GachaDraw::FullBag(10), ",0,1,2,3,4,5,6,7,8,9");
  EXPECT_EQ(GachaDraw::FullBag(12), ",0,1,2,3,4,5,6,7,8,9");  // no two-digit entries
  EXPECT_EQ(GachaDraw::FullBag(0), "");
}

TEST(GachaDraw, ThePositionIsTheFirstWhosePrefixSumExceedsTheRoll) {
  struct Case {
    std::vector<int> weights;
    int r;
    int position;
  };
  const Case cases[] = {
      {{100}, 0, 0},         {{100}, 99, 0},        {{40, 30, 30}, 39, 0}, {{40, 30, 30}, 40, 1}, {{40, 30, 30}, 69, 1},
      {{40, 30, 30}, 70, 2}, {{40, 30, 30}, 99, 2}, {{0, 0, 100}, 0, 2},   {{0, 50, 50}, 49, 1},  {{30, 20}, 49, 1},
      {{30, 20}, 50, 0},     {{30, 20}, 99, 0},  // sum under 100: past it is 0
      {{}, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("r = " + std::to_string(c.r) + ", " + std::to_string(c.weights.size()) + " weights");
    EXPECT_EQ(GachaDraw::DrawPosition(c.weights, c.r), c.position);
  }
}

TEST(GachaDraw, TakingAPositionRemovesThatEntryAndGivesItsSlot) {
  struct Case {
    std::string bag;
    int position;
    int slot;
    std::string after;
  };
  const Case cases[] = {
      {",0,1,2,3,4,5,6,7", 0, 0, ",1,2,3,4,5,6,7"},
      {",0,1,2,3,4,5,6,7", 7, 7, ",0,1,2,3,4,5,6"},
      {",1,3,5,7", 2, 5, ",1,3,7"},
      {",1,3,5,7", 4, 1, ",3,5,7"},  // past the end: the first entry
      {",1,3,5,7", 9, 1, ",3,5,7"},
      {",9", 0, 9, ""},
      {"", 0, -1, ""},          // nothing left
      {",x,2", 0, -1, ",x,2"},  // unreadable entry: the bag is kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bag + " at " + std::to_string(c.position));
    std::string bag = c.bag;
    EXPECT_EQ(GachaDraw::TakeFromBag(bag, c.position), c.slot);
    EXPECT_EQ(bag, c.after);
  }
}

TEST(GachaDraw, FourDrawsFromABagNeverGiveASlotTwice) {
  std::string bag = GachaDraw::FullBag(8);
  std::vector<int> won;
  for (int position : {3, 3, 0, 6}) won.push_back(GachaDraw::TakeFromBag(bag, position));
  EXPECT_EQ(won, (std::vector<int>{3, 4, 0, 1}));  // position 6 is past the five left: the first
  EXPECT_EQ(bag, ",2,5,6,7");
}

}  // namespace
