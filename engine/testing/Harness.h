// The test harness: a runtime with a temporary data folder, a fixed clock and seed, frames
// stepped by count or seconds, and the captured log.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::testing {

struct HarnessOptions {
  // 2026-01-15 10:00:00 UTC, a Thursday.
  std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(std::chrono::seconds(1768471200));
  int utcOffsetSeconds = 0;
  uint32_t seed = 12345;
  std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed at the end
  bool keepDataDir = false;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Runtime& runtime() { return *runtime_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  LogCapture& log() { return log_; }

  void Frame(float dt = 1.0f / 60.0f) { runtime_->Tick(dt); }
  void Frames(int count, float dt = 1.0f / 60.0f);
  void Seconds(float seconds);  // 1/60 s frames of unscaled time

  // Steps 1/60 s frames (sleeping 2 ms before each, so that worker threads can
  // answer) until the predicate holds; false when it did not within the given seconds.
  template <class P>
  bool FramesUntil(P&& predicate, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      if (predicate()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frame();
    }
    return predicate();
  }

  // Ends this run and starts a fresh one on the same data folder (a restarted game).
  void Restart();

 private:
  void Start();

  HarnessOptions options_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  LogCapture log_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::testing
