/*
 * Runs the engine runtime under repeatable conditions for tests. Construction chooses the data
 * folder and sets the clock, offset and random seed before it starts the runtime, so startup
 * already sees them. Frames and Seconds tick that runtime, and Restart replaces it on the same
 * folder without setting the clock or seed again. Destruction quits the runtime before it restores
 * the system clock and removes a folder the harness owns.
 */
#include "engine/testing/Harness.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace engine::testing {

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  Log::SetConsoleLevel(LogLevel::Warning);
  if (options_.dataDir.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quimbel-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs the string's own writable
    // buffer.
    if (char* made = mkdtemp(tmpl.data())) {
      dataDir_ = made;
      ownsDataDir_ = !options_.keepDataDir;
    }
  } else {
    dataDir_ = options_.dataDir;
    std::filesystem::create_directories(dataDir_);
  }
  Clock::SetFixed(options_.now);
  Clock::SetUtcOffset(options_.utcOffsetSeconds);
  Random::InitState(options_.seed);
  Start();
}

Harness::~Harness() {
  if (runtime_) runtime_->Quit();
  runtime_.reset();
  Clock::UseSystem();
  if (ownsDataDir_) {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::filesystem::remove_all(dataDir_, ec);
  }
}

void Harness::Start() {
  RuntimeOptions ro;
  ro.dataDir = dataDir_;
  if (const char* assets = std::getenv("QUIMBEL_ASSETS_DIR")) ro.assetsDir = assets;
  runtime_ = std::make_unique<Runtime>(ro);
}

void Harness::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) runtime_->Tick(dt);
}

void Harness::Seconds(float seconds) {
  // Rounded to whole frames: 0.5 seconds is 30 frames, and 0.008 seconds is none.
  int frames = static_cast<int>(std::lround(seconds * 60.0f));
  Frames(frames, 1.0f / 60.0f);
}

void Harness::Restart() {
  runtime_->Quit();
  // The old runtime is destroyed before Start builds the next, so two never share the data folder.
  runtime_.reset();
  Start();
}

}  // namespace engine::testing
