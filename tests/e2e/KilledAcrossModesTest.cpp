// The seeded player killed at random moments while it plays every mode, each kill followed by a
// restart on the same data folder: every saved file parses and none is moved aside, the saved
// profile and missions are the player's ledger of its last completed saves (or, killed between
// a save and the ledger's rewrite, one frame further and never behind it), and each restart
// loads the coins and experience the last run left, so nothing earned is lost and nothing paid
// twice. Four chains of kills run side by side, each on its own folder, two of them with the
// clock inside the Easter window and two with the Christmas flag on (one of them with both).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "KillRun.h"
#include "game/core/UserInfo.h"
#include "game/progression/DailyMission.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr int kChains = 4;
constexpr int kKillsPerChain = 50;

std::optional<nlohmann::json> ReadJson(const fs::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) return std::nullopt;
  return doc;
}

bool Contains(const std::vector<std::string>& all, const std::vector<std::string>& part) {
  const std::multiset<std::string> have(all.begin(), all.end());
  return std::all_of(part.begin(), part.end(), [&](const std::string& p) { return have.count(p) > 0; });
}

// A profile saved after the ledger's: what the ledger holds, plus what a frame may earn.
bool ProfileAhead(const UserInfo& disk, const UserInfo& ledger) {
  return disk.Exp >= ledger.Exp && disk.Followers >= ledger.Followers &&
         Contains(disk.PurchasedItems, ledger.PurchasedItems);
}
// Missions saved after the ledger's: the same day's set, no progress or claim undone.
bool MissionsAhead(const DailyMission& disk, const DailyMission& ledger) {
  if (disk.AssignedDate != ledger.AssignedDate || disk.Missions.size() != ledger.Missions.size()) return false;
  if (ledger.IsClaimed && !disk.IsClaimed) return false;
  for (std::size_t i = 0; i < disk.Missions.size(); ++i) {
    const AssignedMission &d = disk.Missions[i], &l = ledger.Missions[i];
    if (d.MissionID != l.MissionID || d.Progress < l.Progress || (l.IsClaimed && !d.IsClaimed)) return false;
  }
  return true;
}

struct ChainResult {
  std::vector<std::string> problems;
  int kills = 0, killsInPlay = 0, ahead = 0, visits = 0;
  std::map<std::string, int> killedIn;  // the visit under way at each kill
  long long firstLoadMs = 0;
};

ChainResult RunChain(int chain) {
  ChainResult result;
  const fs::path root =
      fs::temp_directory_path() / ("quimbel-killed-modes-" + std::to_string(::getpid()) + "-" + std::to_string(chain));
  fs::remove_all(root);
  const fs::path dataDir = root / "data", ledgerFile = root / "ledger.json";
  if (chain % 2 == 1) {  // inside the Easter login's window: its visits and the Easter record too
    fs::create_directories(dataDir);
    std::ofstream(dataDir / "settings.json") << R"({"debug": {"gameDate": "2027-04-05 10:00:00"}})";
  }
  std::mt19937 random(20261228u + static_cast<unsigned>(chain));
  auto problem = [&](int run, const std::string& what) {
    result.problems.push_back("chain " + std::to_string(chain) + " run " + std::to_string(run) + ": " + what);
  };
  std::optional<UserInfo> lastDisk;
  long long toLoad = 0;  // the first run's time from the start to "loaded", which sets the start-up kills
  for (int run = 0; run < kKillsPerChain && result.problems.size() < 10; ++run) {
    e2e::KillPlan plan;
    const bool inStartUp = run > 0 && random() % 5 == 0;
    if (inStartUp) {
      plan.delay = milliseconds(std::uniform_int_distribution<long long>(10, std::max(20LL, toLoad))(random));
    } else {
      plan.afterLine = "loaded ";
      plan.delay = milliseconds(std::uniform_int_distribution<long long>(0, 4000)(random));
    }
    std::vector<std::string> args{QUIMBEL_PROGRAM_AUTOPLAY,           "--data-dir", dataDir.string(),   "--play",
                                  std::to_string(chain * 1000 + run), "--ledger",   ledgerFile.string()};
    if (chain >= 2) args.insert(args.end(), {"--remote-on", "REMOTE_NOEL"});  // the Christmas run and login too
    const e2e::KilledRun played = e2e::RunAndKill(args, plan);
    ++result.kills;
    result.visits += played.Count("leg ");
    if (!played.killed) {  // a visit that failed says why on the lines before its end
      std::string said;
      for (auto it = played.lines.rbegin(); it != played.lines.rend() && it->rfind("leg ", 0) != 0; ++it)
        said = *it + "\n" + said;
      problem(run, "ended by itself (" + std::to_string(played.exitCode) + "):\n" + said);
    }
    const std::optional<std::string> loaded = played.Last("loaded ");
    if (run == 0) {
      if (!loaded) {
        problem(run, "the first run never loaded");
        break;
      }
      toLoad = played.ran.count() - plan.delay.count();
      result.firstLoadMs = toLoad;
    }
    if (loaded) {
      ++result.killsInPlay;
      result.killedIn[played.Last("leg ").value_or("home")] += 1;
      std::istringstream numbers(*loaded);
      int coins = 0, exp = 0;
      numbers >> coins >> exp;
      if (lastDisk && (coins != lastDisk->Coin || exp != lastDisk->Exp))
        problem(run, "loaded " + *loaded + " after a run that left " + std::to_string(lastDisk->Coin) + " " +
                         std::to_string(lastDisk->Exp));
    }

    // Every saved file parses and nothing was moved aside.
    for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
      if (!entry.is_regular_file()) continue;
      const std::string name = entry.path().filename().string();
      if (name.find(".corrupt") != std::string::npos) problem(run, "moved aside: " + name);
      if (entry.path().extension() == ".json" && !ReadJson(entry.path())) problem(run, "does not parse: " + name);
    }
    const std::optional<nlohmann::json> profileDoc = ReadJson(dataDir / "user-data.json");
    if (!profileDoc) {
      if (lastDisk) problem(run, "the profile went missing");
      continue;
    }
    const UserInfo disk = profileDoc->get<UserInfo>();
    lastDisk = disk;

    // The saved records against the ledger of the last completed saves.
    const std::optional<nlohmann::json> ledger = ReadJson(ledgerFile);
    if (!ledger) continue;  // killed before its first ledger
    bool ahead = false;
    if (ledger->contains("profile")) {
      const UserInfo kept = (*ledger)["profile"].get<UserInfo>();
      if (!(disk == kept)) {
        if (ProfileAhead(disk, kept)) {
          ahead = true;
        } else {
          problem(run,
                  "saved profile " + profileDoc->dump() + " is behind the ledger's " + (*ledger)["profile"].dump());
        }
      }
    }
    const std::optional<nlohmann::json> missionsDoc = ReadJson(dataDir / "daily_mission.json");
    if (ledger->contains("missions")) {
      if (!missionsDoc) {
        problem(run, "the missions file went missing");
      } else if (*missionsDoc != (*ledger)["missions"]) {
        if (MissionsAhead(missionsDoc->get<DailyMission>(), (*ledger)["missions"].get<DailyMission>())) {
          ahead = true;
        } else {
          problem(run,
                  "saved missions " + missionsDoc->dump() + " are behind the ledger's " + (*ledger)["missions"].dump());
        }
      }
    }
    const std::optional<nlohmann::json> easterDoc = ReadJson(dataDir / "SaveLocal" / "UserEasterEvent.json");
    if (ledger->contains("easter")) {
      if (!easterDoc) {
        problem(run, "the Easter record went missing");
      } else if (*easterDoc != (*ledger)["easter"]) {
        ahead = true;  // saved in the frame the kill cut short
      }
    }
    result.ahead += ahead;
  }
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dataDir)) ++entries;
  if (entries > 20) result.problems.push_back("chain " + std::to_string(chain) + ": leftovers pile up");
  fs::remove_all(root);
  return result;
}

TEST(KilledAcrossModes, TwoHundredKillsWhilePlayingEveryModeLoseNothingSavedAndPayNothingTwice) {
  const auto began = std::chrono::steady_clock::now();
  std::vector<std::future<ChainResult>> chains;
  for (int chain = 0; chain < kChains; ++chain) chains.push_back(std::async(std::launch::async, RunChain, chain));
  int kills = 0, inPlay = 0, ahead = 0, visits = 0;
  std::map<std::string, int> killedIn;
  for (auto& future : chains) {
    const ChainResult r = future.get();
    for (const std::string& p : r.problems) ADD_FAILURE() << p;
    kills += r.kills;
    inPlay += r.killsInPlay;
    ahead += r.ahead;
    visits += r.visits;
    for (const auto& [leg, n] : r.killedIn) killedIn[leg] += n;
  }
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("%d kills, %d during play, %d visits begun, %d with a save newer than the ledger, %.1f s\n", kills,
              inPlay, visits, ahead, took);
  for (const auto& [leg, n] : killedIn) std::printf("  killed in %s: %d\n", leg.c_str(), n);
  EXPECT_EQ(kills, kChains * kKillsPerChain);
  // Most kills land in play (the others during start-up), spread over the modes.
  EXPECT_GE(inPlay, kills / 2);
  EXPECT_GE(killedIn.size(), 6u);
}

}  // namespace
