// The game killed at random moments while it earns coins, and restarted each time on the same
// data folder: the profile on disk is always a complete record holding every save that had
// completed, the next start goes on from it, and the other saved records stay whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/UserInfo.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCoinsPerSave = 7;

struct Played {
  std::optional<int> loaded;     // the coins the start read
  std::optional<int> lastSaved;  // the coins of the last save it reported
  int saves = 0;
};

// Starts the autoplay program on the data folder, kills it after the delay and returns what it
// reported on its standard output by then (complete lines only).
Played PlayAndKill(const fs::path& dataDir, std::chrono::milliseconds delay) {
  int out[2];
  if (::pipe(out) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::close(out[1]);
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 2);
    const std::string dir = dataDir.string(), coins = std::to_string(kCoinsPerSave);
    ::execl(QUIMBEL_PROGRAM_AUTOPLAY, QUIMBEL_PROGRAM_AUTOPLAY, "--data-dir", dir.c_str(), "--coins", coins.c_str(),
            "--every", "2", "--seconds", "600", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::this_thread::sleep_for(delay);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);

  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  Played run;
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    if (line.rfind("loaded ", 0) == 0) run.loaded = std::stoi(line.substr(7));
    if (line.rfind("saved ", 0) == 0) {
      run.lastSaved = std::stoi(line.substr(6));
      ++run.saves;
    }
  }
  return run;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(KilledMidPlay, EveryRestartFindsACompleteProfileWithEveryCompletedSave) {
  const fs::path dataDir = fs::temp_directory_path() / ("quimbel-killed-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  const fs::path profile = dataDir / "user-data.json";

  std::mt19937 random(20261227);
  std::uniform_int_distribution<int> delayMs(10, 400);
  std::optional<UserInfo> last;  // the profile as the previous run left it
  int totalSaves = 0, runsWithSaves = 0;
  const auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < 100; ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    const Played run = PlayAndKill(dataDir, std::chrono::milliseconds(delayMs(random)));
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
  RecordProperty("seconds", std::to_string(took));
  RecordProperty("saves", std::to_string(totalSaves));
  fs::remove_all(dataDir);
}

}  // namespace
