// e2e-autoplay: the game on the real scene, headless, with scripted play that earns coins.
// It starts as the desktop program does, prints "loaded <coins>" once the profile is read and,
// after loading has handed over to home, adds coins every few frames through the profile and
// prints "saved <coins>" after each completed save (flushed, so a parent that kills it knows
// what reached the disk). Runs until killed or for --seconds of game time.
//
//   e2e-autoplay --data-dir DIR [--coins N] [--every FRAMES] [--seconds S]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/DataFolderLock.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/core/UserData.h"

namespace {

struct Options {
  std::string dataDir;
  int coins = 7;
  int every = 3;
  double seconds = 0;  // 0: until killed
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
    } else {
      return false;
    }
  }
  return (argc % 2) == 1 && !o.dataDir.empty() && o.coins > 0 && o.every > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s --data-dir DIR [--coins N] [--every FRAMES] [--seconds S]\n", argv[0]);
    return 2;
  }
  game::RegisterGameTypes();
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.dataDir = options.dataDir;
  engine::Runtime runtime(runtimeOptions);
  engine::DataFolderLock folderLock(options.dataDir);  // as the desktop program holds it
  if (!folderLock.held()) {
    std::fprintf(stderr, "%s\n", folderLock.error().c_str());
    return 1;
  }
  engine::LoadHooks::Begin(runtime);
  engine::LoadScene("Scenes/Main");
  std::printf("loaded %d\n", UserData::Instance().GetCoin());
  std::fflush(stdout);

  constexpr float kStep = 1.0f / 60.0f;
  const long frames = options.seconds > 0 ? static_cast<long>(options.seconds / kStep) : -1;
  for (long frame = 0; frames < 0 || frame < frames; ++frame) {
    runtime.Tick(kStep);
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->LOADING_DONE() || frame % options.every != 0) continue;
    UserData::Instance().AddCoin(options.coins);  // saves before it returns
    std::printf("saved %d\n", UserData::Instance().GetCoin());
    std::fflush(stdout);
  }
  runtime.Quit();
  return 0;
}
