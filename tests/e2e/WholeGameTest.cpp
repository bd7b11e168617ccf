// The whole game played by one seeded player on the real scene, the date inside the Easter
// login's window and "REMOTE_NOEL" on: every mode and both seasonal events from home back to home
// by input, the choices varying with the seed, and what it earned kept across a restart.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "GameRun.h"
#include "engine/core/EnumNames.h"
#include "ModePlayer.h"
#include "game/core/UserData.h"

namespace {

class WholeGame : public e2e::GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    // Inside the Easter login's window, so that the seasonal visits are played too.
    std::ofstream(harness.dataDir() / "settings.json") << R"({"debug": {"gameDate": "2027-04-05 10:00:00"}})";
    std::ofstream(harness.dataDir() / "remote-config.json") << R"({"REMOTE_NOEL": true})";
    harness.Restart();
    e2e::ModePlayer::ReturningPlayer();
    StartGame();
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
    UserData::Instance().SetExp(e2e::ModePlayer::EveryModeExp());
    UserData::Instance().SetCoin(3000);
    RestartGame();
  }
};

TEST_F(WholeGame, EveryModeIsPlayedFromHomeBackToHomeWithSeededChoicesKeptAcrossARestart) {
  e2e::ModePlayer player(harness, ui, 20261228);
  ASSERT_TRUE(FramesUntil(
      [] {
        engine::GameObject* button = engine::testing::UiDriver::Find("Canvas/HomePanel/EasterLoginBtn");
        return button && button->activeInHierarchy();
      },
      5.0f))
      << "the Easter login's button shows once the event has started";
  constexpr int kRounds = 3;
  constexpr int kEvents = static_cast<int>(std::size(e2e::kEventLegs));
  for (int i = 0; i < kRounds * (static_cast<int>(std::size(e2e::kRound)) + kEvents); ++i) {
    const e2e::Leg leg = player.NextLeg();
    SCOPED_TRACE(std::string("visit ") + std::to_string(i) + ": " + e2e::LegName(leg));
    ASSERT_TRUE(player.Play(leg));
  }
  for (e2e::Leg leg : e2e::kEveryLeg) EXPECT_GE(player.played().at(leg), kRounds) << e2e::LegName(leg);
  for (const e2e::EventLeg& event : e2e::kEventLegs)
    EXPECT_EQ(player.played().at(event.leg), kRounds) << e2e::LegName(event.leg);
  EXPECT_EQ(player.choices().at("Easter login/claimed"), 1);  // one claim a day
  EXPECT_EQ(player.choices().at("Christmas login/claimed"), 1);
  EXPECT_GE(player.choices().at("Easter/eggs caught"), 1);
  for (const auto& [name, count] : player.choices()) std::printf("%4d %s\n", count, name.c_str());
  // Every cooking mode came up, and the choices vary from visit to visit.
  for (GamePlayMode mode : {GamePlayMode::Jelly, GamePlayMode::Gelato, GamePlayMode::Hamburger})
    EXPECT_GT(player.dishes().count(mode), 0u) << engine::EnumToName(mode);
  EXPECT_GE(player.Distinct("jelly/"), 6);
  EXPECT_GE(player.Distinct("fish/"), 2);
  EXPECT_GE(player.Distinct("product/"), 4);

  const int coins = UserData::Instance().GetCoin();
  const int exp = UserData::Instance().GetExp();
  const auto items = UserData::Instance().GetPurchasedItems();
  RestartGame();
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  EXPECT_EQ(UserData::Instance().GetExp(), exp);
  EXPECT_EQ(UserData::Instance().GetPurchasedItems(), items);
}

}  // namespace
