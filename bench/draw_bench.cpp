// Drawing the real scene with SDL's software renderer and no display (the dummy video driver):
// the busiest screen — home under the dialog that draws the most — into the 540x960 window
// (target: at most 8 ms a frame) and into the 1080x1920 offscreen target (at most 16 ms).
// Every frame is drawn, changed or not; the time is the wall time of the whole frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchFrames.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Graphic.h"
#include "game/GameLibrary.h"
#include "game/ui/Popup.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kIntroFrames = 45;

std::size_t DrawnGraphics() {
  std::size_t n = 0;
  for (engine::Graphic* g : engine::Graphic::All()) n += g->isActiveAndEnabled() ? 1 : 0;
  return n;
}

// The home screen with its intro played, then the dialog showing the most graphics opened over
// it; the dialog's name, or empty when home did not show.
std::string ShowBusiestScreen(engine::testing::Harness& h) {
  if (!bench::StartRealScene(h)) return {};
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

// The drawing of the busiest screen, labelled with its name and its count of graphics.
void DrawBusiest(benchmark::State& state, std::unique_ptr<engine::Renderer> renderer, engine::testing::Harness& h,
                 const std::string& screen) {
  if (!renderer) return;
  bench::DrawFrames(state, std::move(renderer), h);
  state.counters["graphics"] = static_cast<double>(DrawnGraphics());
  state.SetLabel(screen);
}

void BM_DrawBusiestScreenInWindow(benchmark::State& state) {
  game::RegisterGameTypes();
  engine::testing::Harness h;
  const std::string screen = ShowBusiestScreen(h);
  if (screen.empty()) return state.SkipWithError("the home screen did not show");
  DrawBusiest(state, bench::WindowRenderer(state), h, screen);
}
BENCHMARK(BM_DrawBusiestScreenInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawBusiestScreenOffscreen(benchmark::State& state) {
  game::RegisterGameTypes();
  engine::testing::Harness h;
  const std::string screen = ShowBusiestScreen(h);
  if (screen.empty()) return state.SkipWithError("the home screen did not show");
  DrawBusiest(state, bench::OffscreenRenderer(state), h, screen);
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
