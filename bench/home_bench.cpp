// The real scene (Scenes/Main): frames from loading to the home screen with the loading bar's
// game time fast-forwarded, and the CPU cost of one frame of the idle home screen (the character
// idling, the banner looping; target: at most 170 us).
#include <benchmark/benchmark.h>

#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/ui/CharStateMachine.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kFrameLimit = 60 * 60;  // a minute of frames: home never came

bool HomeShown() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->Home() && ui->Home()->gameObject().activeInHierarchy();
}

// Frames until home shows; -1 when it does not within the limit.
int FramesUntilHome(engine::testing::Harness& h) {
  for (int frames = 1; frames <= kFrameLimit; ++frames) {
    h.Frame();
    if (HomeShown()) return frames;
  }
  return -1;
}

// Scaled time runs a hundred times faster: 1/60 s frames of 1.67 s of game time.
void BM_FramesToHomeFastForwarded(benchmark::State& state) {
  game::RegisterGameTypes();
  int frames = 0;
  for (auto _ : state) {
    engine::testing::Harness h;
    engine::LoadScene("Scenes/Main");
    engine::Time::SetTimeScale(100.0f);
    frames = FramesUntilHome(h);
    if (frames < 0) {
      state.SkipWithError("the home screen did not show");
      return;
    }
  }
  state.counters["frames_to_home"] = frames;
}
BENCHMARK(BM_FramesToHomeFastForwarded)->Unit(benchmark::kMillisecond);

void BM_IdleHomeFrame(benchmark::State& state) {
  game::RegisterGameTypes();
  engine::testing::Harness h;
  engine::LoadScene("Scenes/Main");
  if (FramesUntilHome(h) < 0) {
    state.SkipWithError("the home screen did not show");
    return;
  }
  h.Seconds(3.0f);  // the intro plays out; the character settles into its idle loop
  auto* character = UIManager::Instance()->Home()->GetComponentInChildren<CharStateMachine>(true);
  if (!character || character->CurrentState() != "idle") {
    state.SkipWithError("the home character is not idling");
    return;
  }
  for (auto _ : state) h.Frame();
  // CPU time per frame (printed with its unit, e.g. "1.2us").
  state.counters["cpu_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IdleHomeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
