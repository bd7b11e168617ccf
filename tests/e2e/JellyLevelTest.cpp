// A jelly level played on the real scene as a player does: the home start button, the
// pre-cooking screen's greeting, phone and request, the six steps of the kitchen with a mold
// bought with coins, the completed screen and its hand-over to the live stream; the coins spent
// and the mold bought are kept across a restart.
#include <gtest/gtest.h>

#include "../game/cooking_live/JellyPlayer.h"
#include "GameRun.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/core/DataCache.h"
#include "game/core/UserData.h"
#include "game/ui/SpecialLevelPopup.h"

namespace {

class JellyLevel : public e2e::GameRun {
 protected:
  static PreCookingPanel* PreCooking() { return Ui()->PreCooking(); }
  static bool Active(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  kitchen::JellyPlayer player{harness, ui};
};

TEST_F(JellyLevel, FromHomeThroughTheKitchenToTheLiveStream) {
  StartGame();
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
  harness.Seconds(1.0f);  // the home intro
  const int coins = UserData::Instance().GetCoin();
  ASSERT_GE(coins, 120);

  ASSERT_TRUE(ui.Click("Canvas/HomePanel/Modes/StartBtn"));
  ASSERT_TRUE(FramesUntil([] { return Active(PreCooking()); }, 3.0f));
  // The first visit is a jelly level: the request is made, the make button comes after the chat.
  ASSERT_TRUE(FramesUntil([] { return PreCooking()->_makeJellyBtn->interactable(); }, 4.0f));
  EXPECT_FALSE(Active(Ui()->Get<SpecialLevelPopup>()));
  EXPECT_EQ(DataCache::RequestInfo().Items.size(), 4u);
  ASSERT_TRUE(FramesUntil([] { return Active(PreCooking()->_viewerRequest.Get()); }, 4.0f));  // after the phone

  ASSERT_TRUE(ui.Click(&PreCooking()->_makeJellyBtn->gameObject()));
  ASSERT_TRUE(FramesUntil([] { return Active(Ui()->MakeJelly()); }, 3.0f));
  harness.Seconds(0.6f);
  EXPECT_FALSE(Active(PreCooking()));
  player.MakeJelly("bear", "strawberry", "cherry", "sprinkles");

  ASSERT_TRUE(FramesUntil([] { return Active(Ui()->Completed()); }, 3.0f));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins - 120);  // the bear mold's price
  ASSERT_NE(DataCache::LiveItem().first, nullptr);
  EXPECT_EQ(DataCache::LiveItem().first->name(), "bear-strawberry");
  ASSERT_TRUE(FramesUntil([] { return Active(Ui()->GamePlayLive()); }, 5.0f));
  EXPECT_FALSE(Active(Ui()->MakeJelly()));

  RestartGame();
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins - 120);
  EXPECT_TRUE(UserData::Instance().IsOwnedItem("bear"));
}

}  // namespace
