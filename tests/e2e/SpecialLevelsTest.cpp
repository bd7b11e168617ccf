// The gelato and hamburger special levels played on the real scene by input, from home back to
// home: the pre-cooking screen's offer accepted with a tap (no video), every step chosen by taps and
// the sauce poured by dragging, the dish eaten spoonful by spoonful and bite by bite on the live
// stream, the finished screen with the dish on its photo card, and the coins, the experience and
// the special-level counters kept across a restart.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../game/cooking_live/SpecialLevelPlayer.h"
#include "../support/BannerClearance.h"
#include "GameRun.h"
#include "ModePlayer.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdPresenter.h"
#include "engine/sdk/CallLog.h"
#include "engine/ui/Text.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/FinishedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/GelatoMukbang.h"
#include "game/cooking_live/HamburgerMukbangItemCtrl.h"
#include "game/cooking_live/LevelUpPanel.h"
#include "game/cooking_live/MakeGelatoPanel.h"
#include "game/cooking_live/MakeHamburgerPanel.h"
#include "game/cooking_live/ScreenshotLive.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/DataCache.h"
#include "game/core/UserData.h"
#include "game/ui/GiftPopup.h"
#include "game/ui/SpecialLevelPopup.h"

namespace {

using engine::testing::UiDriver;

class SpecialLevels : public e2e::GameRun {
 protected:
  static bool Shown(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  static MakeGelatoPanel* GelatoKitchen() { return Ui()->MakeGelato(); }
  static MakeHamburgerPanel* BurgerKitchen() { return Ui()->Get<MakeHamburgerPanel>(); }
  static GamePlayLivePanel* Live() { return Ui()->GamePlayLive(); }
  static FinishedPanel* Finished() { return Ui()->FinishedPanel(); }
  static int RewardedShows() {
    int n = 0;
    for (const auto& call : engine::sdk::CallLog::Of("mediation"))
      n += call.call == "ShowView" &&
           call.args.value("format", "") == engine::sdk::AdFormatName(engine::sdk::AdFormat::Rewarded);
    return n;
  }

  void ToHome() {
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
    harness.Seconds(1.0f);
  }
  // Home's start button, then the special level the pre-cooking screen offers, accepted.
  void AcceptOffer(GamePlayMode mode) {
    ASSERT_TRUE(ui.Click("Canvas/HomePanel/Modes/StartBtn"));
    ASSERT_TRUE(FramesUntil([] { return Shown(Ui()->Get<SpecialLevelPopup>()); }, 6.0f));
    SpecialLevelPopup* popup = Ui()->Get<SpecialLevelPopup>();
    EXPECT_TRUE(popup->_icons[mode]->activeSelf());
    harness.Seconds(0.8f);
    testsupport::ExpectClearOfBanner("the special level's offer");
    const int videos = RewardedShows();
    ASSERT_TRUE(ui.Click(&popup->_acceptBtn->gameObject()));
    engine::Component* kitchen = mode == GamePlayMode::Gelato ? static_cast<engine::Component*>(GelatoKitchen())
                                                              : static_cast<engine::Component*>(BurgerKitchen());
    ASSERT_TRUE(FramesUntil([kitchen] { return Shown(kitchen); }, 4.0f));
    EXPECT_EQ(RewardedShows(), videos);  // accepting plays no video
    harness.Seconds(0.6f);
  }
  // A gift on screen is claimed (its video watched) so that the dish is reachable again.
  void ClaimGiftIfShown() { modes.ClaimGiftIfShown(); }
  // Every copy eaten by the finger: pressed, brought to the mouth, held for one bite, let go; the
  // picture of `part` (the spoon, or the burger's top bun) after each bite.
  void EatEverything(const std::function<std::string(ItemMukbang*)>& part) {
    auto* machine = Live()->GetComponentInChildren<StateMachine>();
    ASSERT_NE(machine, nullptr);
    const engine::Vector3 mouth = machine->Character()->MPoint()->position();
    for (const auto& copy : Live()->MukbangItems()) {
      ItemMukbang* item = copy.Get();
      std::vector<std::string> seen;
      for (int bite = 0; bite < 8 && !item->IsDone(); ++bite) {
        ClaimGiftIfShown();
        const engine::Vector2 from = UiDriver::ScreenCenterOf(item->Icon()->gameObject());
        const engine::Vector2 to{mouth.x, mouth.y - item->Offset().y};
        const int before = item->CurStep();
        ui.Press(from);
        for (int i = 1; i <= 10; ++i) ui.MoveTo(from + (to - from) * (i / 10.0f));
        for (float t = 0; t < 6 && item->CurStep() == before; t += 1.0f / 60.0f)
          ui.MoveTo(to + engine::Vector2(static_cast<int>(t * 60) % 2 ? 1.0f : 0.0f, 0));
        EXPECT_EQ(item->CurStep(), before + 1);  // one bite a hold
        seen.push_back(part(item));
        ui.Release(to);
        harness.Seconds(1.2f);
      }
      ASSERT_TRUE(item->IsDone());
      parts.push_back(seen);
    }
  }
  // From the completed screen to the finished screen with the dish on its photo card.
  void StreamToFinished(GamePlayMode mode, const std::function<std::string(ItemMukbang*)>& part) {
    ASSERT_TRUE(FramesUntil([] { return Shown(Ui()->Completed()); }, 4.0f));
    ASSERT_TRUE(FramesUntil([] { return Shown(Live()); }, 6.0f));
    EXPECT_EQ(DataCache::GameMode(), mode);
    harness.Seconds(0.8f);
    ASSERT_EQ(Live()->MukbangItems().size(), 2u);
    testsupport::ExpectClearOfBanner("the live stream");
    parts.clear();
    EatEverything(part);
    ASSERT_TRUE(FramesUntil([] { return Shown(Finished()); }, 4.0f));
    harness.Seconds(1.0f);
    if (Shown(Ui()->LevelUpPanel())) {  // the stream's experience reached a new level
      ASSERT_TRUE(ui.Click("Canvas/LevelUpPanel/Popup/HideBtn"));
      harness.Seconds(0.8f);
    }
    testsupport::ExpectClearOfBanner("the finished screen");
    const char* group = mode == GamePlayMode::Gelato ? "Gelato" : "Hamburger";
    ScreenshotLive* card = Finished()->_screenshotLive.Get();
    for (auto& [name, go] : card->_attachments) EXPECT_EQ(go->activeSelf(), name == group) << name;
  }

  kitchen::SpecialLevelPlayer player{harness, ui};
  e2e::ModePlayer modes{harness, ui, 1};
  std::vector<std::vector<std::string>> parts;  // per copy, per bite
};

TEST_F(SpecialLevels, GelatoThenHamburgerFromTheOfferToHomeKeepTheirCoinsAndCountersAcrossARestart) {
  engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2;
  StartGame();
  ToHome();
  Ui()->PreCooking()->_countToPlaySubGameplay = 0;  // every visit offers a special level
  const int coins0 = UserData::Instance().GetCoin();
  const int exp0 = UserData::Instance().GetExp();
  const int plays0 = GameTrackingEvent::MakeGelato::MAKE_GELATO_LEVEL();

  // The gelato: a cup, three scoops and a topping by taps; eaten spoonful by spoonful.
  AcceptOffer(GamePlayMode::Gelato);
  for (const char* item : {"cup-paper", "ice-pink", "ice-yellow", "ice-pink", "choco-chips"}) {
    player.Pick(GelatoKitchen()->DecorSelection(), item);
    player.Confirm(GelatoKitchen()->DoneBtn());
  }
  StreamToFinished(GamePlayMode::Gelato,
                   [](ItemMukbang* item) { return item->Tool()->sprite() ? item->Tool()->sprite()->name() : ""; });
  // Four spoonfuls a cup (four stage views), each leaving the emptied spoon.
  const std::vector<std::string> spoons(4, "spoon");
  EXPECT_EQ(parts, (std::vector<std::vector<std::string>>{spoons, spoons}));
  auto* cardGelato = Finished()->_screenshotLive->_gelatoMukbangs[0].Get();
  EXPECT_EQ(cardGelato->CurStep(), 0);
  EXPECT_EQ(cardGelato->SpoonOfFood()->name(), "pink-yellow");
  const int coinsBeforePlain = UserData::Instance().GetCoin();
  ASSERT_TRUE(ui.Click(&Finished()->_noThankBtn->gameObject()));
  harness.Frame();
  EXPECT_EQ(UserData::Instance().GetCoin(), coinsBeforePlain + 100);
  ToHome();
  EXPECT_EQ(UserData::Instance().GetExp(), exp0 + 30);

  // The hamburger, offered on the next visit: eight layers by taps, the sauce poured by dragging,
  // eaten in four bites through its bun frames.
  AcceptOffer(GamePlayMode::Hamburger);
  for (const char* item : {"bun-sesame-down", "lettuce", "beef-patty", "cheddar", "tomato"}) {
    player.Pick(BurgerKitchen()->DecorSelection(), item);
    player.Confirm(BurgerKitchen()->DoneBtn());
  }
  player.Pick(BurgerKitchen()->DecorSelection(), "mustard");
  harness.Seconds(1.0f);  // the bottle comes in and shows
  player.Confirm(BurgerKitchen()->DoneBtn());
  for (int i = 0; i < 8 && BurgerKitchen()->CurStep() == 5; ++i) player.DragFor(1.0f);
  ASSERT_EQ(BurgerKitchen()->CurStep(), 6);
  for (const char* item : {"bacon", "bun-sesame-up"}) {
    player.Pick(BurgerKitchen()->DecorSelection(), item);
    player.Confirm(BurgerKitchen()->DoneBtn());
  }
  StreamToFinished(GamePlayMode::Hamburger, [](ItemMukbang* item) {
    auto* burger = dynamic_cast<HamburgerMukbangItemCtrl*>(item);
    engine::Image* top = burger ? burger->_decorIcons[DecorType::Hamburger_CrustUp].Get() : nullptr;
    if (!burger || burger->IsDone()) return std::string("gone");
    return top && top->sprite() ? top->sprite()->name() : std::string();
  });
  const std::vector<std::string> bites{"bun-sesame-up_2", "bun-sesame-up_3", "bun-sesame-up_4", "gone"};
  EXPECT_EQ(parts, (std::vector<std::vector<std::string>>{bites, bites}));
  const int coinsBeforeClaim = UserData::Instance().GetCoin();
  ASSERT_TRUE(ui.Click(&Finished()->_claimBtn->gameObject()));
  ASSERT_TRUE(FramesUntil([&] { return UserData::Instance().GetCoin() != coinsBeforeClaim; }, 4.0f));
  const int bonus = UserData::Instance().GetCoin() - coinsBeforeClaim;
  EXPECT_TRUE(bonus == 200 || bonus == 300 || bonus == 500) << bonus;
  ToHome();

  const int coins = UserData::Instance().GetCoin();
  const int exp = UserData::Instance().GetExp();
  EXPECT_GE(coins, coins0 + 100 + bonus);  // every item chosen is free; gifts may add theirs
  EXPECT_EQ(exp, exp0 + 60);
  EXPECT_EQ(GameTrackingEvent::MakeGelato::MAKE_GELATO_LEVEL(), plays0 + 2);  // raised by both modes
  RestartGame();
  ToHome();
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  EXPECT_EQ(UserData::Instance().GetExp(), exp);
  EXPECT_EQ(GameTrackingEvent::MakeGelato::MAKE_GELATO_LEVEL(), plays0 + 2);
  EXPECT_EQ(engine::Preferences::GetString(PreCookingPanel::LAST_SHOW_SPECIAL_LEVEL_KEY), "Hamburger");
}

}  // namespace
