// The supermarket live stream at its fullest: twelve products on the table, the character playing
// its eating animation, the comment column full and the viewer count running. Measured as the
// cooking live stream is (live_bench.cpp): the update alone (target: at most 170 us a frame) and
// the drawing by SDL's software renderer without a display, into the 540x960 window (at most 8 ms)
// and into the 1080x1920 offscreen target (at most 16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowTarget.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Screen.h"
#include "game/GameLibrary.h"
#include "game/core/SupermarketItemData.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

namespace {

bool HomeShown() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->Home() && ui->Home()->gameObject().activeInHierarchy();
}

// The stream with a full basket of twelve products; false when the screen did not come up.
bool ShowFullTable(engine::testing::Harness& h) {
  engine::LoadHooks::Begin(h.runtime());
  engine::LoadScene("Scenes/Main");
  if (!h.FramesUntil(HomeShown, 6.0f)) return false;
  h.Seconds(2.0f);
  std::vector<SupermarketItemSO*> items;
  for (const char* name : {"chips", "cola", "donut", "pudding", "ramen-cup", "juice", "onigiri", "milk-tea",
                           "lemon-candy", "macaron", "mochi", "choco-egg"})
    if (SupermarketItemSO* item = SupermarketItemData::GetItem(name)) items.push_back(SupermarketItemData::Copy(*item));
  UIManager::Instance()->ShowSupermarketLivePanel(items);
  h.Seconds(12.0f);  // the column full
  SupermarketLivePanel* live = UIManager::Instance()->SupermarketLive();
  if (!live || !live->Character()) return false;
  live->Character()->PlayAnimByName("eating", true);
  int shown = 0;
  for (const auto& view : live->_itemMukbangs) shown += view && view->gameObject().activeInHierarchy();
  return shown == 12 && live->_virtualCommentCtrl->Showing().size() >= 5;
}

void Report(benchmark::State& state, std::vector<double> values, const char* unit) {
  std::sort(values.begin(), values.end());
  if (values.empty()) return;
  state.counters[std::string("median_") + unit] = values[values.size() / 2];
  state.counters[std::string("p99_") + unit] = values[std::min(values.size() - 1, values.size() * 99 / 100)];
  state.counters[std::string("max_") + unit] = values.back();
}

void BM_SupermarketLiveUpdate(benchmark::State& state) {
  game::RegisterGameTypes();
  engine::testing::Harness h;
  if (!ShowFullTable(h)) return state.SkipWithError("the supermarket live stream did not come up");
  std::vector<double> us;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    h.Frame();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  Report(state, std::move(us), "us");
}
BENCHMARK(BM_SupermarketLiveUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(3000);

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

void BM_SupermarketLiveDrawInWindow(benchmark::State& state) {
  game::RegisterGameTypes();
  engine::testing::Harness h;
  if (!ShowFullTable(h)) return state.SkipWithError("the supermarket live stream did not come up");
  auto target = engine::WindowTarget::Create("bench", engine::Screen::width(), engine::Screen::height(), 0.5f);
  if (!target) return state.SkipWithError("no window (SDL's dummy video driver is missing)");
  DrawFrames(state, std::make_unique<engine::Renderer>(std::move(target)), h);
}
BENCHMARK(BM_SupermarketLiveDrawInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SupermarketLiveDrawOffscreen(benchmark::State& state) {
  game::RegisterGameTypes();
  engine::testing::Harness h;
  if (!ShowFullTable(h)) return state.SkipWithError("the supermarket live stream did not come up");
  auto renderer = engine::Renderer::Offscreen();
  if (!renderer) return state.SkipWithError("no offscreen target");
  DrawFrames(state, std::move(renderer), h);
}
BENCHMARK(BM_SupermarketLiveDrawOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // no display needed
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
