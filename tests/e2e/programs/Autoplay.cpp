// e2e-autoplay: the game on the real scene, headless, played by a script, holding the data
// folder's lock as the desktop program does. Two scripts:
//
//   --play SEED: the seeded ModePlayer plays every mode by input, visit after visit, from home
//   back to home. After loading it prints "loaded <coins> <exp>", before each visit "leg <name>"
//   and, after every frame in which a saved record was replaced, it rewrites its ledger
//   atomically: {"profile": the profile as the game holds it, "missions": the day's missions as
//   saved, "easter": the Easter record as saved}. A fresh folder is first made a returning player's at the level of
//   every mode. A visit that fails prints "failed <name>" and ends the program with 3.
//
//   --coins N (the default, 7 coins every 3 frames): after loading has handed over to home, adds
//   coins through the profile and prints "saved <coins>" after each completed save.
//
//   --remote-on KEY (repeatable): the remote flag KEY set on in <data>/remote-config.json before
//   the start, the file's other flags kept ("--remote-on REMOTE_NOEL" opens the Christmas visits).
//
// Output is flushed line by line, so a parent that kills it knows what reached the disk. Runs
// until killed, for --seconds of game time (coins) or for --legs visits (play).
//
//   e2e-autoplay --data-dir DIR [--play SEED --ledger FILE [--legs N]] [--coins N] [--every FRAMES]
//                [--seconds S] [--remote-on KEY]...
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "../ModePlayer.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/DataFolderLock.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/core/UserData.h"
#include "game/progression/DailyMissionManager.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string dataDir;
  int coins = 7;
  int every = 3;
  double seconds = 0;  // 0: until killed
  bool play = false;
  unsigned seed = 0;
  std::string ledger;
  int legs = 0;  // 0: until killed
  std::vector<std::string> remoteOn;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view key = argv[i];
    const char* value = argv[i + 1];
    if (key == "--data-dir") {
      o.dataDir = value;
    } else if (key == "--coins") {
      o.coins = std::atoi(value);
    } else if (key == "--every") {
      o.every = std::atoi(value);
    } else if (key == "--seconds") {
      o.seconds = std::atof(value);
    } else if (key == "--play") {
      o.play = true;
      o.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
    } else if (key == "--ledger") {
      o.ledger = value;
    } else if (key == "--legs") {
      o.legs = std::atoi(value);
    } else if (key == "--remote-on") {
      o.remoteOn.emplace_back(value);
    } else {
      return false;
    }
  }
  return (argc % 2) == 1 && !o.dataDir.empty() && o.coins > 0 && o.every > 0 && (!o.play || !o.ledger.empty());
}

// The flags set on in the data folder's remote configuration, through a temporary file and a
// rename; an unreadable file is replaced.
bool SetRemoteFlags(const Options& o) {
  if (o.remoteOn.empty()) return true;
  const fs::path file = fs::path(o.dataDir) / "remote-config.json";
  nlohmann::json config = nlohmann::json::object();
  if (std::ifstream in(file); in) {
    nlohmann::json read = nlohmann::json::parse(in, nullptr, false);
    if (read.is_object()) config = std::move(read);
  }
  for (const std::string& key : o.remoteOn) config[key] = true;
  std::error_code error;
  fs::create_directories(o.dataDir, error);
  const fs::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << config.dump();
    if (!out.flush()) return false;
  }
  fs::rename(temp, file, error);
  return !error;
}

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

int EarnCoins(const Options& options) {
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.dataDir = options.dataDir;
  engine::Runtime runtime(runtimeOptions);
  engine::LoadHooks::Begin(runtime);
  engine::LoadScene("Scenes/Main");
  Say("loaded " + std::to_string(UserData::Instance().GetCoin()));

  constexpr float kStep = 1.0f / 60.0f;
  const long frames = options.seconds > 0 ? static_cast<long>(options.seconds / kStep) : -1;
  for (long frame = 0; frames < 0 || frame < frames; ++frame) {
    runtime.Tick(kStep);
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->LOADING_DONE() || frame % options.every != 0) continue;
    UserData::Instance().AddCoin(options.coins);  // saves before it returns
    Say("saved " + std::to_string(UserData::Instance().GetCoin()));
  }
  runtime.Quit();
  return 0;
}

// The ledger of what the game saved: rewritten (through a temporary file and a rename) after
// each frame in which the profile or the missions file was replaced.
class Ledger {
 public:
  Ledger(fs::path dataDir, fs::path file) : dataDir_(std::move(dataDir)), file_(std::move(file)) {}

  void AfterFrame() {
    bool changed = false;
    if (Replaced(dataDir_ / UserData::DATA_FILE_NAME, profileStamp_) && UserData::Instance().Info()) {
      record_["profile"] = *UserData::Instance().Info();
      changed = true;
    }
    for (auto& [key, record] : saved_) {
      if (!Replaced(dataDir_ / record.path, record.stamp)) continue;
      std::ifstream in(dataDir_ / record.path);
      nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
      if (!doc.is_discarded()) record_[key] = doc;
      changed = true;
    }
    if (changed) Write();
  }

 private:
  struct Stamp {
    ino_t inode = 0;
    long long modified = 0;
    bool operator==(const Stamp&) const = default;
  };
  // Saves replace the file by a rename: a new inode (or time) means a completed save.
  static bool Replaced(const fs::path& path, Stamp& last) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    const Stamp now{st.st_ino, static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
    if (now == last) return false;
    last = now;
    return true;
  }
  void Write() {
    const fs::path temp = file_.string() + ".tmp";
    {
      std::ofstream out(temp, std::ios::trunc);
      out << record_.dump();
    }
    fs::rename(temp, file_);
  }

  struct Saved {
    fs::path path;  // in the data folder
    Stamp stamp;
  };
  fs::path dataDir_, file_;
  Stamp profileStamp_;
  // The records kept as saved: the day's missions (whose progress is saved at completions, skips
  // and claims) and the Easter record.
  std::map<std::string, Saved> saved_{{"missions", {DailyMissionManager::GetSavePath(), {}}},
                                      {"easter", {"SaveLocal/UserEasterEvent.json", {}}}};
  nlohmann::json record_ = nlohmann::json::object();
};

bool StartToHome(engine::testing::Harness& harness) {
  engine::LoadHooks::Begin(harness.runtime());
  engine::LoadScene("Scenes/Main");
  return harness.FramesUntil([] { return e2e::ModePlayer::HomeShown(); }, 30.0f);
}

int PlayEveryMode(const Options& options) {
  engine::testing::HarnessOptions harnessOptions;
  harnessOptions.dataDir = options.dataDir;
  harnessOptions.keepDataDir = true;
  engine::testing::Harness harness(harnessOptions);
  e2e::ModePlayer::ReturningPlayer();
  if (!StartToHome(harness)) {
    Say("failed start");
    return 3;
  }
  if (UserData::Instance().GetExp() < e2e::ModePlayer::EveryModeExp()) {  // a fresh folder
    UserData::Instance().SetExp(e2e::ModePlayer::EveryModeExp());
    UserData::Instance().SetCoin(3000);
    harness.Restart();
    if (!StartToHome(harness)) {
      Say("failed start");
      return 3;
    }
  }
  Say("loaded " + std::to_string(UserData::Instance().GetCoin()) + " " + std::to_string(UserData::Instance().GetExp()));
  Ledger ledger(options.dataDir, options.ledger);
  ledger.AfterFrame();
  harness.runtime().AddSystem(engine::FramePhase::Render, [&ledger] { ledger.AfterFrame(); });

  engine::testing::UiDriver ui;
  e2e::ModePlayer player(harness, ui, options.seed);
  for (int visit = 0; options.legs == 0 || visit < options.legs; ++visit) {
    const e2e::Leg leg = player.NextLeg();
    Say(std::string("leg ") + e2e::LegName(leg));
    if (!player.Play(leg)) {
      Say(std::string("failed ") + e2e::LegName(leg));
      return 3;
    }
  }
  harness.runtime().Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s --data-dir DIR [--play SEED --ledger FILE [--legs N]] [--coins N] [--every FRAMES] "
                 "[--seconds S] [--remote-on KEY]...\n",
                 argv[0]);
    return 2;
  }
  game::RegisterGameTypes();
  engine::DataFolderLock folderLock(options.dataDir);  // as the desktop program holds it
  if (!folderLock.held()) {
    std::fprintf(stderr, "%s\n", folderLock.error().c_str());
    return 1;
  }
  if (!SetRemoteFlags(options)) {
    std::fprintf(stderr, "the remote flags could not be written to %s\n", options.dataDir.c_str());
    return 1;
  }
  return options.play ? PlayEveryMode(options) : EarnCoins(options);
}
