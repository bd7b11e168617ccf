// Cost of one frame: Tick with N active components whose Update does nothing, and with
// routines waiting on seconds. Reported as nanoseconds per component (or routine) per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Script.h"
#include "engine/testing/Harness.h"

namespace {

struct Idle : engine::Script {
  void Update() override {}
};

void BM_TickIdleComponents(benchmark::State& state) {
  engine::testing::Harness h;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine::GameObject::Create("Idle")->AddComponent<Idle>();
  h.Frame();  // Start
  for (auto _ : state) h.Frame();
  state.counters["ns_per_component_frame"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickIdleComponents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

engine::Routine WaitLong() {
  for (;;) co_await engine::WaitForSeconds{1e9f};
}

void BM_TickWaitingRoutines(benchmark::State& state) {
  engine::testing::Harness h;
  const int n = static_cast<int>(state.range(0));
  auto* host = engine::GameObject::Create("Host")->AddComponent<Idle>();
  for (int i = 0; i < n; ++i) host->StartCoroutine(WaitLong());
  h.Frame();
  for (auto _ : state) h.Frame();
  state.counters["ns_per_routine_frame"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
