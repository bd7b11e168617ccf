// A long run in one process: the seeded player's 200 visits over every mode, each from home
// back to home, the clock inside the Easter window and "REMOTE_NOEL" on, so the Easter and
// Christmas visits are in every round. No visit logs a warning or an error. The first six rounds
// of visits warm the run up: every mode, dish and offer comes up and loads its pictures. After
// them, resident memory stays within 5% of what it was 10 visits later. Pools, rows and room copies grow to the most a
// visit has needed and are kept for the run, so no visit of the last 50 leaves more live objects
// at home than the most seen before them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "GameRun.h"
#include "ModePlayer.h"
#include "engine/core/Log.h"
#include "game/core/UserData.h"
#include "tests/support/ProcessMemory.h"

namespace {

// The test's servers do not resolve: what the network services log about that is not the
// player's doing.
bool CausedByPlay(const std::string& text) { return text.find("Could not resolve host") == std::string::npos; }

// The live objects of the run's scene: every game object under the runtime's roots, and their
// components.
struct LiveObjects {
  std::size_t gameObjects = 0, components = 0;
  void Add(const engine::GameObject& o) {
    ++gameObjects;
    components += o.components().size();
    for (const engine::GameObject* child : o.Children()) Add(*child);
  }
  static LiveObjects Of(engine::Runtime& runtime) {
    LiveObjects live;
    for (const auto& root : runtime.roots()) live.Add(*root);
    return live;
  }
};

engine::testing::HarnessOptions InsideEaster() {
  engine::testing::HarnessOptions options;
  options.now = std::chrono::system_clock::time_point(std::chrono::seconds(1775383200));  // 2026-04-05 10:00 UTC
  return options;
}

class ModeSoak : public e2e::GameRun {
 protected:
  ModeSoak() : GameRun(InsideEaster()) {}
};

TEST_F(ModeSoak, TwoHundredVisitsKeepMemoryFlatLogNothingAndLeakNoObjects) {
#ifdef QUIMBEL_ASAN
  GTEST_SKIP() << "minutes of play and resident memory are not meaningful under AddressSanitizer";
#endif
  constexpr int kVisits = 200;
  constexpr int kRoundVisits = static_cast<int>(std::size(e2e::kRound) + std::size(e2e::kEventLegs));
  constexpr int kWarmUp = 6 * kRoundVisits;
  constexpr int kChecked = 50;  // the last visits, which must not add live objects
  std::ofstream(harness.dataDir() / "remote-config.json") << R"({"REMOTE_NOEL": true})";
  e2e::ModePlayer::ReturningPlayer();
  StartGame();
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
  UserData::Instance().SetExp(e2e::ModePlayer::EveryModeExp());
  UserData::Instance().SetCoin(3000);
  RestartGame();

  e2e::ModePlayer player(harness, ui, 20261229);
  const auto began = std::chrono::steady_clock::now();
  long after10 = 0;
  std::vector<long> rounds;  // resident KiB after each round
  std::size_t warmComponents = 0, warmGameObjects = 0;
  std::map<std::string, int> said;  // warnings and errors a visit logged, by text
  for (int visit = 0; visit < kVisits; ++visit) {
    const e2e::Leg leg = player.NextLeg();
    SCOPED_TRACE("visit " + std::to_string(visit) + ": " + e2e::LegName(leg));
    harness.log().Clear();
    ASSERT_TRUE(player.Play(leg));
    for (engine::LogLevel level : {engine::LogLevel::Warning, engine::LogLevel::Error})
      for (const std::string& text : harness.log().Texts(level))
        if (CausedByPlay(text)) ++said[std::string(e2e::LegName(leg)) + ": " + text];
    if (visit == kWarmUp + 9) after10 = testsupport::ResidentBytes();
    if ((visit + 1) % kRoundVisits == 0) rounds.push_back(testsupport::ResidentBytes() / 1024);
    const LiveObjects live = LiveObjects::Of(harness.runtime());
    if (visit < kVisits - kChecked) {
      warmGameObjects = std::max(warmGameObjects, live.gameObjects);
      warmComponents = std::max(warmComponents, live.components);
    } else {
      EXPECT_LE(live.gameObjects, warmGameObjects) << "live game objects grew in the last visits";
      EXPECT_LE(live.components, warmComponents) << "live components grew in the last visits";
    }
  }
  const long end = testsupport::ResidentBytes();
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  for (const auto& [text, count] : said) ADD_FAILURE() << count << " x " << text;
  std::printf(
      "%d visits in %.1f s; resident 10 visits after the warm-up %ld KiB, at the end %ld KiB; game objects "
      "(components) at "
      "most before the last visits %zu (%zu), at the end %zu (%zu)\n",
      kVisits, took, after10 / 1024, end / 1024, warmGameObjects, warmComponents,
      LiveObjects::Of(harness.runtime()).gameObjects, LiveObjects::Of(harness.runtime()).components);
  for (const auto& [leg, n] : player.played()) std::printf("  %s: %d\n", e2e::LegName(leg), n);
  std::printf("  resident KiB after each round:");
  for (long kib : rounds) std::printf(" %ld", kib);
  std::printf("\n");
  EXPECT_LE(end, after10 + after10 / 20) << "resident memory grew by more than 5%";
  for (GamePlayMode mode : {GamePlayMode::Jelly, GamePlayMode::Gelato, GamePlayMode::Hamburger})
    EXPECT_GT(player.dishes().count(mode), 0u);
  for (const e2e::EventLeg& event : e2e::kEventLegs)
    EXPECT_GT(player.played().count(event.leg), 0u) << e2e::LegName(event.leg);
}

}  // namespace
