// What the frame benchmarks share: the real scene started as the program starts it, frames
// timed as main-thread CPU or wall time, the drawing into the window or the offscreen target,
// and median / p99 / max reported as counters.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowTarget.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Screen.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

namespace bench {

inline double ThreadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// One frame, its main-thread CPU time in microseconds.
inline double TimedFrame(engine::testing::Harness& h) {
  const double t0 = ThreadCpuMicros();
  h.Frame();
  return ThreadCpuMicros() - t0;
}

inline bool HomeShown() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->Home() && ui->Home()->gameObject().activeInHierarchy();
}

// The main scene with the program's load hooks (SDKs included); false when home did not show.
inline bool StartRealScene(engine::testing::Harness& h) {
  engine::LoadHooks::Begin(h.runtime());
  engine::LoadScene("Scenes/Main");
  return h.FramesUntil(HomeShown, 6.0f);
}

// Counters "<prefix>median_<unit>", "<prefix>p99_<unit>" and "<prefix>max_<unit>".
inline void Report(benchmark::State& state, std::vector<double> values, const std::string& unit,
                   const std::string& prefix = "") {
  if (values.empty()) return;
  std::sort(values.begin(), values.end());
  state.counters[prefix + "median_" + unit] = values[values.size() / 2];
  state.counters[prefix + "p99_" + unit] = values[std::min(values.size() - 1, values.size() * 99 / 100)];
  state.counters[prefix + "max_" + unit] = values.back();
}

// Input or state changes made before a frame, given the frame's number.
using Drive = std::function<void(int frame)>;

// Every iteration one frame, not drawn: main-thread CPU ("us") and wall time ("wall_us").
// With BENCH_SLOW_US set, every frame over that many microseconds of CPU is printed.
inline void UpdateFrames(benchmark::State& state, engine::testing::Harness& h, const Drive& drive = {}) {
  std::vector<double> cpu, wall;
  const char* slowEnv = std::getenv("BENCH_SLOW_US");
  const double slow = slowEnv ? std::atof(slowEnv) : 0.0;
  int frame = 0;
  for (auto _ : state) {
    if (drive) drive(frame);
    ++frame;
    const auto t0 = std::chrono::steady_clock::now();
    cpu.push_back(TimedFrame(h));
    wall.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    if (slow > 0 && cpu.back() > slow) std::fprintf(stderr, "slow frame %d: %.0f us\n", frame, cpu.back());
  }
  Report(state, std::move(cpu), "us");
  Report(state, std::move(wall), "wall_us");
}

// Every iteration one whole frame drawn, changed or not; its wall time in ms.
inline void DrawFrames(benchmark::State& state, std::unique_ptr<engine::Renderer> renderer, engine::testing::Harness& h,
                       const Drive& drive = {}) {
  renderer->Attach(h.runtime());
  h.Frames(2);  // first drawings upload textures
  std::vector<double> ms;
  int frame = 0;
  for (auto _ : state) {
    if (drive) drive(frame);
    ++frame;
    const auto t0 = std::chrono::steady_clock::now();
    renderer->Invalidate();
    h.Frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  renderer->Detach();
  Report(state, std::move(ms), "ms");
}

// The 540x960 window (SDL's dummy video driver without a display); null with the benchmark
// skipped when it cannot be made.
inline std::unique_ptr<engine::Renderer> WindowRenderer(benchmark::State& state) {
  auto target = engine::WindowTarget::Create("bench", engine::Screen::width(), engine::Screen::height(), 0.5f);
  if (!target) {
    state.SkipWithError("no window (SDL's dummy video driver is missing)");
    return nullptr;
  }
  return std::make_unique<engine::Renderer>(std::move(target));
}

// The 1080x1920 offscreen target; null with the benchmark skipped when it cannot be made.
inline std::unique_ptr<engine::Renderer> OffscreenRenderer(benchmark::State& state) {
  auto renderer = engine::Renderer::Offscreen();
  if (!renderer) state.SkipWithError("no offscreen target");
  return renderer;
}

}  // namespace bench
