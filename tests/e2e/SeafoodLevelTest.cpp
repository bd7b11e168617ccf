// The seafood mode on the real scene by input, from home to home with a seeded sea: shots until
// a catch, the catch thrown back, shots until another, cook now, the five kitchen steps by taps,
// the completed screen, the live stream eaten bite by bite, the finished screen and home; the
// coins and experience it paid are kept across a restart.
#include <gtest/gtest.h>

#include <string>

#include "../support/BannerClearance.h"
#include "GameRun.h"
#include "ModePlayer.h"
#include "engine/core/Random.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Image.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/FinishedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/DataCache.h"
#include "game/core/UserData.h"
#include "game/supermarket_seafood/CaughtFishLayer.h"
#include "game/supermarket_seafood/Fisher.h"
#include "game/supermarket_seafood/FishingEvent.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/supermarket_seafood/SeafoodMukbang.h"
#include "game/ui/GiftPopup.h"

namespace {

using engine::testing::UiDriver;

const std::string kKitchen = "Canvas/MakeSeaFoodPanel/CookFishPanel/CookPanel/";

class SeafoodLevel : public e2e::GameRun {
 protected:
  static MakeSeaFoodPanel* Panel() { return Ui()->Get<MakeSeaFoodPanel>(); }
  static Fisher* TheFisher() { return Ui()->Get<FishingEvent>()->Fisher(); }
  static CaughtFishLayer* Layer() { return Ui()->Get<CaughtFishLayer>(); }
  static GamePlayLivePanel* Live() { return Ui()->GamePlayLive(); }
  static bool Shown(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

  void ToHome() {
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
    harness.Seconds(1.0f);
  }
  // Taps on the sea whenever the hook may shoot, until the catch popup is up; the shots taken.
  int FishUntilCatch() { return player.FishUntilCatch(); }
  bool Tap(const std::string& prop) { return ui.Click(kKitchen + prop); }
  bool StepIs(int step) {
    return FramesUntil([step] { return Panel()->CurrentStep() == step; }, 8.0f);
  }
  // One bite: the dish pressed, its tool brought to the mouth and held until the character bites.
  bool Bite(ItemMukbang* item, engine::Vector3 mouth) { return player.Bite(item, mouth); }

  e2e::ModePlayer player{harness, ui, 2026};
};

TEST_F(SeafoodLevel, FromHomeThroughFishingAndTheKitchenToTheStreamAndHomeKeepingItsPay) {
  engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2;
  StartGame();
  ToHome();
  engine::Random::InitState(2026);
  const int coins0 = UserData::Instance().GetCoin();
  const int exp0 = UserData::Instance().GetExp();
  const int played0 = GameTrackingEvent::MakeGelato::MAKE_GELATO_LEVEL();  // the finished screen's count of other modes

  ASSERT_TRUE(ui.Click("Canvas/HomePanel/Modes/SeafoodBtn"));
  ASSERT_TRUE(FramesUntil([] { return Shown(Panel()) && !HomeShown(); }, 4.0f));
  EXPECT_FALSE(Shown(Panel()->CookFishPanel()));
  harness.Seconds(1.0f);
  testsupport::ExpectClearOfBanner("the fishing screen");

  // A catch, thrown back: it leaves the sea and one creature takes its place.
  ASSERT_GT(FishUntilCatch(), 0);
  Fish* first = TheFisher()->CurrentFish();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Layer()->notifiTxt->text(), CaughtFishLayer::Caption(first->fishSO->Name));
  testsupport::ExpectClearOfBanner("the catch dialog");
  ASSERT_TRUE(ui.Click(&Layer()->reselectBtn->gameObject()));
  ASSERT_TRUE(FramesUntil([] { return !Shown(Layer()); }, 2.0f));
  EXPECT_EQ(TheFisher()->CurrentFish(), nullptr);

  // Another catch, cooked now.
  ASSERT_GT(FishUntilCatch(), 0);
  Fish* caught = TheFisher()->CurrentFish();
  ASSERT_NE(caught, nullptr);
  FishSO* kind = caught->fishSO;
  ASSERT_TRUE(ui.Click(&Layer()->cookNowBtn->gameObject()));
  ASSERT_TRUE(FramesUntil([] { return Shown(Panel()->CookFishPanel()) && !Shown(Ui()->Get<FishingEvent>()); }, 4.0f));
  EXPECT_EQ(Panel()->FishCaught(), caught);

  testsupport::ExpectClearOfBanner("the seafood kitchen");
  // The five steps, each by a tap on its prop.
  ASSERT_TRUE(Tap("Kettle"));
  ASSERT_TRUE(StepIs(1));
  ASSERT_TRUE(FramesUntil([] { return Shown(Panel()->FishHand()); }, 2.0f));
  ASSERT_TRUE(Tap("FishBtn"));
  ASSERT_TRUE(StepIs(2));
  ASSERT_TRUE(Tap("Bowl"));
  ASSERT_TRUE(StepIs(3));
  ASSERT_TRUE(Tap("Stove"));
  ASSERT_TRUE(StepIs(4));
  testsupport::ExpectClearOfBanner("the seafood kitchen's toppings");
  ASSERT_TRUE(ui.Click("Canvas/MakeSeaFoodPanel/CookFishPanel/FoodPresentation/Toppings/lemon"));
  ASSERT_TRUE(ui.Click(&Panel()->DoneToppingBtn()->gameObject()));

  ASSERT_TRUE(FramesUntil([] { return Shown(Ui()->Completed()); }, 3.0f));
  EXPECT_EQ(Ui()->Completed()->Mode(), GamePlayMode::Seafood);
  ASSERT_TRUE(FramesUntil([] { return Shown(Live()); }, 6.0f));
  EXPECT_FALSE(Shown(Panel()));
  EXPECT_EQ(DataCache::GameMode(), GamePlayMode::Seafood);
  harness.Seconds(0.8f);

  testsupport::ExpectClearOfBanner("the seafood live stream");
  // The stream: every copy eaten bite by bite, one bite per dish frame.
  ASSERT_EQ(Live()->MukbangItems().size(), 2u);
  auto* machine = Live()->GetComponentInChildren<StateMachine>();
  ASSERT_NE(machine, nullptr);
  const engine::Vector3 mouth = machine->Character()->MPoint()->position();
  for (const auto& copy : Live()->MukbangItems()) {
    auto* dish = dynamic_cast<SeafoodMukbang*>(copy.Get());
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(dish->fishSO(), kind);
    const int frames = static_cast<int>(kind->Steps.size());
    for (int bite = 1; bite <= frames; ++bite) {
      SCOPED_TRACE(bite);
      ASSERT_FALSE(dish->IsDone());
      ASSERT_TRUE(Bite(dish, mouth));
      EXPECT_EQ(dish->CurStep(), bite);
    }
    EXPECT_TRUE(dish->IsDone());
  }
  ASSERT_TRUE(FramesUntil([] { return Shown(Ui()->FinishedPanel()); }, 4.0f));
  harness.Seconds(1.0f);
  EXPECT_EQ(UserData::Instance().GetExp(), exp0 + 50);
  testsupport::ExpectClearOfBanner("the finished screen");
  const int coinsBefore = UserData::Instance().GetCoin();
  ASSERT_TRUE(ui.Click(&Ui()->FinishedPanel()->_noThankBtn->gameObject()));
  harness.Frame();
  EXPECT_EQ(UserData::Instance().GetCoin(), coinsBefore + 100);
  ToHome();

  const int coins = UserData::Instance().GetCoin();
  EXPECT_GE(coins, coins0 + 100);  // gifts taken on the way add theirs
  RestartGame();
  ToHome();
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  EXPECT_EQ(UserData::Instance().GetExp(), exp0 + 50);
  EXPECT_EQ(GameTrackingEvent::MakeGelato::MAKE_GELATO_LEVEL(), played0 + 1);
}

}  // namespace
