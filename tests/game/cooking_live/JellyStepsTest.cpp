// The six jelly steps on the real make screen, played by input: the choices, the pour, the
// fan's cooling, the release of the jelly, both toppings and the sprinkling, with what each step
// logs and leaves in the dish.
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/core/DataCache.h"

namespace {

using kitchen::KitchenTest;

std::vector<std::string> Names(const std::vector<DecorItemSO*>& items) {
  std::vector<std::string> out;
  for (const auto* i : items) out.push_back(i->name());
  return out;
}

TEST_F(KitchenTest, AWholeJellyIsMadeByInput) {
  OpenKitchen();
  MakeJelly("heart", "strawberry", "cherry", "sprinkles");
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->Completed()->gameObject().activeInHierarchy(); }, 3.0f));
  EXPECT_EQ(Names(DataCache::LiveItem().second),
            (std::vector<std::string>{"plate-white", "heart", "strawberry", "cherry", "sprinkles"}));
  ASSERT_NE(DataCache::LiveItem().first, nullptr);
  EXPECT_EQ(DataCache::LiveItem().first->name(), "heart-strawberry");
}

}  // namespace
