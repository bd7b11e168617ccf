// What the frame benchmarks share: the real scene started as the program starts it, frames
// timed as main-thread CPU or wall time, the drawing into the window or the offscreen target,
// the kernel's counts per frame, and median / p99 / max reported as counters.
#pragma once

#include <benchmark/benchmark.h>

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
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

// The calling thread's counts from the kernel's perf events: user-mode instructions (where the
// machine has a hardware counter; a virtual machine often has none), minor page faults and
// context switches. Unlike CPU time, none of them grows with the machine's other load: a slow
// frame with its usual counts was slowed from outside, one with more instructions or faults did
// more work. A count that cannot be opened is absent and reads zero.
class ThreadCounters {
 public:
  enum Kind { kInstructions, kFaults, kSwitches, kKinds };
  using Counts = std::array<uint64_t, kKinds>;

  ThreadCounters() {
    Add(kInstructions, PERF_TYPE_HARDWARE, PERF_COUNT_HW_INSTRUCTIONS);
    Add(kFaults, PERF_TYPE_SOFTWARE, PERF_COUNT_SW_PAGE_FAULTS_MIN);
    Add(kSwitches, PERF_TYPE_SOFTWARE, PERF_COUNT_SW_CONTEXT_SWITCHES);
    // What the counting itself adds to a frame's counts (a read and the two clock reads).
    overhead_.fill(UINT64_MAX);
    for (int i = 0; i < 8; ++i) {
      const Counts c0 = Read();
      ThreadCpuMicros();
      ThreadCpuMicros();
      const Counts c1 = Read();
      for (int k = 0; k < kKinds; ++k) overhead_[k] = std::min(overhead_[k], c1[k] - c0[k]);
    }
  }
  ~ThreadCounters() {
    for (int fd : fd_)
      if (fd >= 0) close(fd);
  }
  ThreadCounters(const ThreadCounters&) = delete;
  ThreadCounters& operator=(const ThreadCounters&) = delete;

  bool has(Kind k) const { return fd_[k] >= 0; }
  static const char* Name(Kind k) {
    static constexpr std::array<const char*, kKinds> names{"instructions", "faults", "switches"};
    return names[k];
  }

  Counts Read() const {
    Counts out{};
    struct {
      uint64_t count;
      uint64_t values[kKinds];
    } group{};
    if (leader_ < 0 || read(leader_, &group, sizeof group) < static_cast<ssize_t>(sizeof(uint64_t))) return out;
    for (int k = 0; k < kKinds; ++k)
      if (fd_[k] >= 0 && static_cast<uint64_t>(slot_[k]) < group.count) out[k] = group.values[slot_[k]];
    return out;
  }

  // The counts between two readings around one timed frame, the counting's own taken off.
  Counts Between(const Counts& before, const Counts& after) const {
    Counts out{};
    for (int k = 0; k < kKinds; ++k) {
      const uint64_t n = after[k] - before[k];
      out[k] = n > overhead_[k] ? n - overhead_[k] : 0;
    }
    return out;
  }

 private:
  void Add(Kind k, uint32_t type, uint64_t config) {
    perf_event_attr attr{};
    attr.size = sizeof attr;
    attr.type = type;
    attr.config = config;
    attr.exclude_kernel = type == PERF_TYPE_HARDWARE;  // the others happen in the kernel
    attr.exclude_hv = 1;
    attr.read_format = PERF_FORMAT_GROUP;
    const int fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, leader_, 0));
    if (fd < 0) return;
    if (leader_ < 0) leader_ = fd;
    fd_[k] = fd;
    slot_[k] = members_++;
  }

  std::array<int, kKinds> fd_{-1, -1, -1};
  std::array<int, kKinds> slot_{};
  int leader_ = -1;
  int members_ = 0;
  Counts overhead_{};
};

// One frame timed as by TimedFrame, with the kernel's counts in it.
struct CountedSample {
  double us = 0;
  ThreadCounters::Counts counts{};
};

inline CountedSample CountedFrame(engine::testing::Harness& h, const ThreadCounters& counters) {
  const ThreadCounters::Counts before = counters.Read();
  const double us = TimedFrame(h);
  return {us, counters.Between(before, counters.Read())};
}

// ", 3 faults, 0 switches" for the counts that are counted.
inline std::string CountsText(const ThreadCounters& counters, const ThreadCounters::Counts& counts) {
  std::string out;
  for (int k = 0; k < ThreadCounters::kKinds; ++k) {
    const auto kind = static_cast<ThreadCounters::Kind>(k);
    if (counters.has(kind)) out += ", " + std::to_string(counts[k]) + " " + ThreadCounters::Name(kind);
  }
  return out;
}

// Counters "max_<count>" for every count that is counted, and "median_kinstructions" and
// "max_kinstructions" (thousands) where instructions are.
inline void ReportCounts(benchmark::State& state, const ThreadCounters& counters,
                         const std::vector<ThreadCounters::Counts>& samples) {
  if (samples.empty()) return;
  for (int k = 0; k < ThreadCounters::kKinds; ++k) {
    const auto kind = static_cast<ThreadCounters::Kind>(k);
    if (!counters.has(kind)) continue;
    std::vector<double> values;
    values.reserve(samples.size());
    for (const auto& s : samples) values.push_back(static_cast<double>(s[k]));
    std::sort(values.begin(), values.end());
    if (kind == ThreadCounters::kInstructions) {
      state.counters["median_kinstructions"] = values[values.size() / 2] / 1e3;
      state.counters["max_kinstructions"] = values.back() / 1e3;
    } else {
      state.counters[std::string("max_") + ThreadCounters::Name(kind)] = values.back();
    }
  }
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
