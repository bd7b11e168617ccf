// Cost of hit-testing one pointer event against 2,000 UI elements: a canvas of 50 rows, each
// a raycast target holding 40 cell images (target: at most 25 us per event).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr int kRows = 50;
constexpr int kColumns = 40;  // each row: its own image and 39 cells, 2,000 targets in all

void BuildGrid() {
  auto* canvas = GameObject::Create<RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  const float cellW = 1080.0f / kColumns;
  const float cellH = 1920.0f / kRows;
  for (int r = 0; r < kRows; ++r) {
    auto* row = GameObject::Create<RectTransform>("Row", canvas);
    auto* rowRect = row->transform().AsRectTransform();
    rowRect->SetAnchorMin({0, 0});
    rowRect->SetAnchorMax({1, 0});
    rowRect->SetPivot({0.5f, 0});
    rowRect->SetSizeDelta({0, cellH});
    rowRect->SetAnchoredPosition({0, r * cellH});
    row->AddComponent<engine::Image>();
    for (int c = 0; c < kColumns - 1; ++c) {
      auto* cell = GameObject::Create<RectTransform>("Cell", row);
      auto* rt = cell->transform().AsRectTransform();
      rt->SetAnchorMin({0, 0});
      rt->SetAnchorMax({0, 0});
      rt->SetPivot({0, 0});
      rt->SetSizeDelta({cellW - 2, cellH - 2});
      rt->SetAnchoredPosition({c * cellW + 1, 1});
      cell->AddComponent<engine::Image>();
    }
  }
}

void BM_RaycastAll(benchmark::State& state) {
  engine::testing::Harness h;
  BuildGrid();
  h.Frame();
  auto& es = engine::EventSystem::current();
  std::vector<engine::RaycastResult> hits;
  float x = 10;
  for (auto _ : state) {
    es.RaycastAll({x, 700}, hits);
    benchmark::DoNotOptimize(hits.data());
    x = x > 1000 ? 10 : x + 7;
  }
  state.counters["hits"] = static_cast<double>(hits.size());
  state.counters["targets"] = static_cast<double>(engine::Graphic::All().size());
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);

// A hover move through the whole event path: raycast, enter/exit and move delivery.
void BM_PointerMoveEvent(benchmark::State& state) {
  engine::testing::Harness h;
  BuildGrid();
  h.Frame();
  auto& es = engine::EventSystem::current();
  float x = 10;
  for (auto _ : state) {
    engine::Input::PointerMove({x, 700});
    es.Step();
    x = x > 1000 ? 10 : x + 7;
  }
}
BENCHMARK(BM_PointerMoveEvent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
