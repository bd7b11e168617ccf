// The game killed at random moments while it earns coins, and restarted each time on the same
// data folder: the profile on disk is always a complete record holding every save that had
// completed, the next start goes on from it, and the other saved records stay whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "KillRun.h"
#include "game/core/UserInfo.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCoinsPerSave = 7;

struct Played {
  std::optional<int> loaded;     // the coins the start read
  std::optional<int> lastSaved;  // the coins of the last save it reported
  int saves = 0;
  std::chrono::milliseconds ran{0};
  bool killed = false;  // ended by the kill, not by itself
};

// Runs the autoplay program on the data folder, killed as planned, and returns what it had
// reported by then.
Played PlayAndKill(const fs::path& dataDir, const e2e::KillPlan& plan) {
  const e2e::KilledRun killed = e2e::RunAndKill({QUIMBEL_PROGRAM_AUTOPLAY, "--data-dir", dataDir.string(), "--coins",
                                                 std::to_string(kCoinsPerSave), "--every", "2", "--seconds", "600"},
                                                plan);
  Played run;
  run.killed = killed.killed;
  run.ran = killed.ran;
  if (const auto loaded = killed.Last("loaded ")) run.loaded = std::stoi(*loaded);
  if (const auto saved = killed.Last("saved ")) run.lastSaved = std::stoi(*saved);
  run.saves = killed.Count("saved ");
  return run;
}
// Killed right after its first reported save, or a little later.
e2e::KillPlan AfterFirstSave(std::chrono::milliseconds delay) { return {"saved ", delay, std::chrono::seconds(30)}; }
// Killed that long after its start.
e2e::KillPlan AfterStart(std::chrono::milliseconds delay) { return {"", delay, std::chrono::seconds(30)}; }

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(KilledMidPlay, EveryRestartFindsACompleteProfileWithEveryCompletedSave) {
  const fs::path dataDir = fs::temp_directory_path() / ("quimbel-killed-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  const fs::path profile = dataDir / "user-data.json";

  // The first run is killed right after its first save; its time to play bounds the kills in
  // start-up. A quarter of the others are killed during start-up, the rest up to 200 ms after
  // their first save, whatever the machine's load.
  Played first = PlayAndKill(dataDir, AfterFirstSave(std::chrono::milliseconds(0)));
  ASSERT_GT(first.saves, 0) << "the program never got to play";
  const long long toPlay = first.ran.count();
  std::mt19937 random(20261227);
  std::uniform_int_distribution<long long> inStartUp(10, toPlay), inPlay(0, 200);
  auto plan = [&](std::mt19937& r) {
    return r() % 4 == 0 ? AfterStart(std::chrono::milliseconds(inStartUp(r)))
                        : AfterFirstSave(std::chrono::milliseconds(inPlay(r)));
  };
  std::optional<UserInfo> last;  // the profile as the previous run left it
  int totalSaves = 0, runsWithSaves = 0;
  const auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < 100; ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    const Played run = i == 0 ? first : PlayAndKill(dataDir, plan(random));
    EXPECT_TRUE(run.killed) << "the program ended by itself";
    totalSaves += run.saves;
    runsWithSaves += run.saves > 0;
    if (last && run.loaded) {
      EXPECT_EQ(*run.loaded, last->Coin) << "the start reads what the last run left";
    }
    if (!fs::exists(profile)) {
      ASSERT_FALSE(last.has_value()) << "a profile once written never goes missing";
      ASSERT_EQ(run.saves, 0);
      continue;
    }
    // The other records written during play are never left half-written either.
    for (const fs::path& record : {dataDir / "prefs.json", dataDir / "data" / "Sdk" / "Data.txt"}) {
      if (fs::exists(record)) {
        EXPECT_FALSE(nlohmann::json::parse(ReadAll(record), nullptr, false).is_discarded()) << record;
      }
    }
    const std::string text = ReadAll(profile);
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << text;
    for (const char* key : {"Coin", "UserName", "Exp", "Followers", "PurchasedItems", "FurnitureUsed"})
      EXPECT_TRUE(doc.contains(key)) << key << " missing from " << text;
    const UserInfo now = doc.get<UserInfo>();
    if (run.lastSaved) {
      // Killed after the last reported save, or after one more that it had no time to report.
      EXPECT_TRUE(now.Coin == *run.lastSaved || now.Coin == *run.lastSaved + kCoinsPerSave)
          << now.Coin << " after a reported " << *run.lastSaved;
    } else if (last) {
      EXPECT_TRUE(now.Coin == last->Coin || now.Coin == last->Coin + kCoinsPerSave) << now.Coin;
    }
    if (last) {
      UserInfo rest = now, before = *last;
      rest.Coin = before.Coin = 0;
      EXPECT_EQ(rest, before) << "only the coins change";
      EXPECT_GE(now.Coin, last->Coin);
    }
    last = now;
  }
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // The kills must land in play, not only during start-up, for the run to mean anything.
  EXPECT_GT(runsWithSaves, 50) << "saves: " << totalSaves;
  ASSERT_TRUE(last.has_value());
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dataDir)) ++entries;
  EXPECT_LT(entries, 20u) << "leftovers pile up in the data folder";
  std::printf("100 kills, %d during play, %d saves reported, %lld ms to play, %.1f s\n", runsWithSaves, totalSaves,
              toPlay, took);
  fs::remove_all(dataDir);
}

}  // namespace
