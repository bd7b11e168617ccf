// The six jelly steps on the real make screen, played by input: the choices, the pour, the
// fan's cooling, the release of the jelly, both toppings and the sprinkling, with what each step
// logs and leaves in the dish.
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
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
  player.MakeJelly("heart", "strawberry", "cherry", "sprinkles");
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->Completed()->gameObject().activeInHierarchy(); }, 3.0f));
  EXPECT_EQ(Names(DataCache::LiveItem().second),
            (std::vector<std::string>{"plate-white", "heart", "strawberry", "cherry", "sprinkles"}));
  ASSERT_NE(DataCache::LiveItem().first, nullptr);
  EXPECT_EQ(DataCache::LiveItem().first->name(), "heart-strawberry");
  // The dish glides onto the completed screen; the kitchen closes once that screen has faded in.
  CompletedPanel* completed = Ui()->Completed();
  ASSERT_NE(completed->Item(), nullptr);
  EXPECT_EQ(completed->Item()->transform().parent(), completed->_itemAttachment.Get());
  harness.Seconds(0.6f);
  EXPECT_FALSE(Panel()->gameObject().activeSelf());
  EXPECT_EQ(completed->Item()->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  // After its delay the live stream takes over.
  ASSERT_TRUE(harness.FramesUntil([] { return Ui()->GamePlayLive()->gameObject().activeInHierarchy(); }, 4.0f));
  EXPECT_EQ(DataCache::GameMode(), GamePlayMode::Jelly);
}

}  // namespace
