// The game killed at random moments while it earns coins, and restarted each time on the same
// data folder: the profile on disk is always a complete record holding every save that had
// completed, the next start goes on from it, and the other saved records stay whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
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

// Starts the autoplay program on the data folder, reads its output as it comes, kills it after
// the delay (or, without one, right after its first reported save) and returns what it had
// reported by then (complete lines only).
Played PlayAndKill(const fs::path& dataDir, std::optional<std::chrono::milliseconds> delay) {
  int out[2];
  if (::pipe(out) != 0) return {};
  const auto began = std::chrono::steady_clock::now();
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
  const auto deadline = began + delay.value_or(std::chrono::seconds(30));
  std::string text;
  char buffer[4096];
  for (auto now = began; now < deadline; now = std::chrono::steady_clock::now()) {
    pollfd readable{out[0], POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
    if (::poll(&readable, 1, static_cast<int>(std::max<long long>(1, left))) <= 0) continue;
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;  // it ended by itself
    text.append(buffer, static_cast<std::size_t>(n));
    if (!delay && text.find("saved ") != std::string::npos) break;
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);

  Played run;
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.ran = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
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

  // The first run is killed right after its first save. Its time to play sets the kills of the
  // others, whatever the build's speed: a quarter during start-up, the rest during play.
  Played first = PlayAndKill(dataDir, std::nullopt);
  ASSERT_GT(first.saves, 0) << "the program never got to play";
  const long long toPlay = first.ran.count();
  std::mt19937 random(20261227);
  std::uniform_int_distribution<long long> inStartUp(10, toPlay), inPlay(toPlay, toPlay + 200);
  auto delayMs = [&](std::mt19937& r) { return r() % 4 == 0 ? inStartUp(r) : inPlay(r); };
  std::optional<UserInfo> last;  // the profile as the previous run left it
  int totalSaves = 0, runsWithSaves = 0;
  const auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < 100; ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    const Played run = i == 0 ? first : PlayAndKill(dataDir, std::chrono::milliseconds(delayMs(random)));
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
