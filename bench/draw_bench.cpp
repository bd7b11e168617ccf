// Drawing the real scene with SDL's software renderer and no display (the dummy video driver):
// the busiest screen — home under the dialog that draws the most — into the 540x960 window
// (target: at most 8 ms a frame) and into the 1080x1920 offscreen target (at most 16 ms).
// Every frame is drawn, changed or not; the time is the wall time of the whole frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowTarget.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "game/GameLibrary.h"
#include "game/ui/HomePanel.h"
#include "game/ui/Popup.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kIntroFrames = 45;

bool HomeShown() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->Home() && ui->Home()->gameObject().activeInHierarchy();
}

std::size_t DrawnGraphics() {
  std::size_t n = 0;
  for (engine::Graphic* g : engine::Graphic::All()) n += g->isActiveAndEnabled() ? 1 : 0;
  return n;
}

// The home screen with its intro played, then the dialog showing the most graphics opened over
// it; the dialog's name, or empty when home did not show.
std::string ShowBusiestScreen(engine::testing::Harness& h) {
  engine::LoadHooks::Begin(h.runtime());
  engine::LoadScene("Scenes/Main");
  if (!h.FramesUntil(HomeShown, 6.0f)) return {};
  h.Seconds(3.0f);
  Popup* busiest = nullptr;
  std::size_t most = DrawnGraphics();
  for (Popup* p : engine::FindObjectsOfType<Popup>(true)) {
    if (!p->transform().IsChildOf(&UIManager::Instance()->transform())) continue;
    p->ShowPopup(nullptr);
    h.Frames(kIntroFrames);
    if (std::size_t n = DrawnGraphics(); n > most) most = n, busiest = p;
    p->HidePopup(nullptr);
    h.Frames(kIntroFrames);
  }
  if (!busiest) return "home";
  busiest->ShowPopup(nullptr);
  h.Frames(kIntroFrames);
  return busiest->gameObject().name();
}

void Report(benchmark::State& state, std::vector<double> ms, const std::string& screen) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return;
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
  state.counters["graphics"] = static_cast<double>(DrawnGraphics());
  state.SetLabel(screen);
}

void DrawFrames(benchmark::State& state, std::unique_ptr<engine::Renderer> renderer, engine::testing::Harness& h,
                const std::string& screen) {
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
  Report(state, std::move(ms), screen);
}

void BM_DrawBusiestScreenInWindow(benchmark::State& state) {
  game::RegisterGameTypes();
  engine::testing::Harness h;
  const std::string screen = ShowBusiestScreen(h);
  if (screen.empty()) return state.SkipWithError("the home screen did not show");
  auto target = engine::WindowTarget::Create("bench", engine::Screen::width(), engine::Screen::height(), 0.5f);
  if (!target) return state.SkipWithError("no window (SDL's dummy video driver is missing)");
  DrawFrames(state, std::make_unique<engine::Renderer>(std::move(target)), h, screen);
}
BENCHMARK(BM_DrawBusiestScreenInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawBusiestScreenOffscreen(benchmark::State& state) {
  game::RegisterGameTypes();
  engine::testing::Harness h;
  const std::string screen = ShowBusiestScreen(h);
  if (screen.empty()) return state.SkipWithError("the home screen did not show");
  auto renderer = engine::Renderer::Offscreen();
  if (!renderer) return state.SkipWithError("no offscreen target");
  DrawFrames(state, std::move(renderer), h, screen);
}
BENCHMARK(BM_DrawBusiestScreenOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // no display needed
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
