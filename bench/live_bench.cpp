// The live-stream screen at its busiest: three eaten jellies on the table, the character playing
// its eating animation, a full comment column and the viewer count running. Measured as the
// other frame benchmarks: the update alone (target: at most 170 us a frame) and the drawing by
// SDL's software renderer without a display, into the 540x960 window (at most 8 ms) and into the
// 1080x1920 offscreen target (at most 16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowTarget.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Screen.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/DataCache.h"
#include "game/core/MukbangItemData.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

namespace {

bool HomeShown() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->Home() && ui->Home()->gameObject().activeInHierarchy();
}

// The stream with a third anchor beside the scene's two, the comment column filled; false when
// the screen did not come up.
bool ShowBusyStream(engine::testing::Harness& h) {
  engine::LoadHooks::Begin(h.runtime());
  engine::LoadScene("Scenes/Main");
  if (!h.FramesUntil(HomeShown, 6.0f)) return false;
  h.Seconds(2.0f);
  GamePlayLivePanel* live = UIManager::Instance()->GamePlayLive();
  if (!live || live->_attachments.empty()) return false;
  engine::GameObject* extra =
      engine::Instantiate(&live->_attachments.back()->gameObject(), live->_attachments.back()->gameObject().parent());
  extra->transform().AsRectTransform()->SetAnchoredPosition({0, 80});
  live->_attachments.emplace_back(extra->transform().AsRectTransform());
  std::vector<DecorItemSO*> items;
  for (const char* path :
       {"Plate/plate-white", "Mold/heart", "Jellywater/strawberry", "Topping1/cherry", "Topping2/sprinkles"})
    items.push_back(engine::Resources::Load<DecorItemSO>(std::string("SO/DecorItem/") + path));
  DataCache::LiveItem() = {MukbangItemData::GetItem("heart-strawberry"), items};
  UIManager::Instance()->ShowGamePlayLivePanel(GamePlayMode::Jelly);
  h.Seconds(12.0f);  // past the gift's countdown; the column full
  UIManager::Instance()->GiftPopup()->gameObject().SetActive(false);
  auto* machine = live->GetComponentInChildren<StateMachine>();
  machine->Character()->PlayAnimByName("eating", true);
  return live->MukbangItems().size() == 3 && live->_virtualCommentCtrl->Showing().size() >= 5;
}

void Report(benchmark::State& state, std::vector<double> values, const std::string& unit) {
  std::sort(values.begin(), values.end());
  if (values.empty()) return;
  state.counters["median_" + unit] = values[values.size() / 2];
  state.counters["p99_" + unit] = values[std::min(values.size() - 1, values.size() * 99 / 100)];
  state.counters["max_" + unit] = values.back();
}

double ThreadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void BM_LiveStreamUpdate(benchmark::State& state) {
  game::RegisterGameTypes();
  engine::testing::Harness h;
  if (!ShowBusyStream(h)) return state.SkipWithError("the live stream did not come up");
  // Main-thread CPU time, as the screen frames are measured (a loaded machine's preemptions
  // are not the frame's cost), and the wall time beside it.
  std::vector<double> cpu, wall;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = ThreadCpuMicros();
    h.Frame();
    cpu.push_back(ThreadCpuMicros() - c0);
    wall.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  Report(state, std::move(cpu), "us");
  Report(state, std::move(wall), "wall_us");
}
BENCHMARK(BM_LiveStreamUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(3000);

void DrawFrames(benchmark::State& state, std::unique_ptr<engine::Renderer> renderer, engine::testing::Harness& h) {
  renderer->Attach(h.runtime());
  h.Frames(2);  // first drawings upload textures
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    renderer->Invalidate();
    h.Frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  renderer->Detach();
  Report(state, std::move(ms), "ms");
}

void BM_LiveStreamDrawInWindow(benchmark::State& state) {
  game::RegisterGameTypes();
  engine::testing::Harness h;
  if (!ShowBusyStream(h)) return state.SkipWithError("the live stream did not come up");
  auto target = engine::WindowTarget::Create("bench", engine::Screen::width(), engine::Screen::height(), 0.5f);
  if (!target) return state.SkipWithError("no window (SDL's dummy video driver is missing)");
  DrawFrames(state, std::make_unique<engine::Renderer>(std::move(target)), h);
}
BENCHMARK(BM_LiveStreamDrawInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LiveStreamDrawOffscreen(benchmark::State& state) {
  game::RegisterGameTypes();
  engine::testing::Harness h;
  if (!ShowBusyStream(h)) return state.SkipWithError("the live stream did not come up");
  auto renderer = engine::Renderer::Offscreen();
  if (!renderer) return state.SkipWithError("no offscreen target");
  DrawFrames(state, std::move(renderer), h);
}
BENCHMARK(BM_LiveStreamDrawOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // no display needed
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
