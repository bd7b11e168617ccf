// The core subsystem's hot paths: publishing on the event bus, adding coins with the profile's
// atomic save, and the level lookup on a 100-level table.
#include <benchmark/benchmark.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/core/LevelUtils.h"
#include "game/core/Observer.h"
#include "game/core/UserData.h"

namespace {

struct Listener {
  int sum = 0;
  void On(const std::any& a) { sum += std::any_cast<int>(a); }
};

void BM_PublishToTenHandlers(benchmark::State& state) {
  engine::testing::Harness h;
  std::vector<Listener> listeners(10);
  for (auto& l : listeners)
    Qo::Observer::Instance().AddObserver("OnCollectCoin", Qo::ObserverCallback(&l, &Listener::On));
  std::any payload = 5;
  for (auto _ : state) Qo::Observer::Instance().NotifyWithData("OnCollectCoin", payload);
  state.counters["ns_per_publish"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PublishToTenHandlers);

void BM_AddCoinWithSave(benchmark::State& state) {
  engine::testing::Harness h;
  game::RegisterGameTypes();
  UserData::Instance().LoadData();
  for (auto _ : state) {
    UserData::Instance().AddCoin(1);
    // Coins arrive a few times a minute in play, not back to back: let the previous save's
    // background flush finish before the next call, as it would.
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddCoinWithSave)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UserLevelOnAHundredLevels(benchmark::State& state) {
  engine::testing::Harness h;
  game::RegisterGameTypes();
  // A 100-level table in an assets folder of its own.
  auto assets = h.dataDir() / "assets";
  std::filesystem::create_directories(assets / "SO/LevelSO");
  std::vector<int> table;
  for (int i = 0; i < 100; ++i) table.push_back(i * 1000);
  std::ofstream(assets / "SO/LevelSO/User.json") << nlohmann::json{{"Arrays", table}}.dump();
  h.runtime().SetAssetsDir(assets);
  UserData::Instance().SetExp(73500);
  for (auto _ : state) benchmark::DoNotOptimize(LevelUtils::GetUserLevel());
  if (LevelUtils::GetUserLevel() != 74) state.SkipWithError("unexpected level");
}
BENCHMARK(BM_UserLevelOnAHundredLevels);

}  // namespace

BENCHMARK_MAIN();
