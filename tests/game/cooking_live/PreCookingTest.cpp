// The pre-cooking screen on the real scene: the viewer request it makes (four items in order,
// within the player's level, a reward from the table).
#include <gtest/gtest.h>

#include <set>

#include "KitchenFixture.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/core/LevelUtils.h"
#include "game/core/UserData.h"
#include "game/ui/GameManager.h"

namespace {

using kitchen::KitchenTest;

TEST_F(KitchenTest, TheRequestHoldsFourItemsInOrderWithinTheLevelAndARewardOfTheTable) {
  UserData::Instance().SetExp(100);  // level 2: level-2 items may be asked for, level-3 ones not
  const int level = LevelUtils::GetUserLevel();
  const std::vector<int>& table = GameManager::Instance()->RewardSO()->ViewerRequestCoins;
  ASSERT_FALSE(table.empty());
  std::set<int> rewards;
  for (int i = 0; i < 200; ++i) {
    ViewerRequest request = Ui()->PreCooking()->GetViewerRequest();
    ASSERT_EQ(request.Items.size(), 4u);
    const DecorType order[] = {DecorType::Plate, DecorType::Jellywater, DecorType::Mold, DecorType::Topping1};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(request.Items[k]->ItemType, order[k]);
      EXPECT_LE(request.Items[k]->LevelRequire, level) << request.Items[k]->name();
    }
    EXPECT_NE(request.BotAvt, nullptr);
    EXPECT_FALSE(request.BotName.empty());
    rewards.insert(request.Reward);
  }
  EXPECT_EQ(rewards, std::set<int>(table.begin(), table.end()));  // every entry, and only those
}

}  // namespace
