// Publisher SDK costs: a game log built and queued on the main thread, queueing a log, serialising
// a full batch, saving the store with a full queue.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/ads_analytics/sdk/BatchWrapper.h"
#include "game/ads_analytics/sdk/LogSendService.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZFile.h"
#include "game/ads_analytics/sdk/ZLogKinds.h"
#include "game/ads_analytics/sdk/ZelmarHooks.h"

namespace {

using namespace Zelmar::ZelmarCore;
using namespace Zelmar::ZelmarAnalytics;

void Boot() {
  ZFile::OnStart();
  ZDeviceFacts facts;
  facts.androidId = [] { return std::string("bench-device"); };
  ZDeviceInfoRepo::Init(facts);
}

std::shared_ptr<DataWrapper> Envelope(int i) {
  return std::make_shared<DataWrapper>(ZResourceLog(FlowType::Source, "coin", "coin", "item", i, 1));
}

// What the game pays per log: the wrapper's resource log, built (common fields, counters) and
// queued, as the main thread does it. The queue is kept at its bound, as offline.
void BM_GameLogBuiltAndQueued(benchmark::State& state) {
  engine::testing::Harness h;
  Boot();
  ZelmarHooks::AfterFirstScene();
  auto* go = engine::GameObject::Create("ZelmarLog");
  auto* wrapper = go->AddComponent<ZelmarLog>();
  int i = 0;
  for (auto _ : state) {
    wrapper->ZResourceLog(ZelmarLog::FlowType::Source, "coin", "coin", "item", ++i, 3);
  }
  benchmark::DoNotOptimize(LogSendService::Instance().Pending().size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameLogBuiltAndQueued)->Unit(benchmark::kMicrosecond);

// Enqueue of 100,000 prepared envelopes; reported per log.
void BM_Enqueue100k(benchmark::State& state) {
  engine::testing::Harness h;
  Boot();
  std::vector<std::shared_ptr<DataWrapper>> envelopes;
  for (int i = 0; i < 1000; ++i) envelopes.push_back(Envelope(i));
  auto& service = LogSendService::Instance();
  for (auto _ : state) {
    for (int i = 0; i < 100'000; ++i) service.Enqueue(envelopes[i % 1000]);
  }
  state.SetItemsProcessed(state.iterations() * 100'000);
  state.counters["ns_per_log"] = benchmark::Counter(double(state.iterations()) * 100'000,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Enqueue100k)->Unit(benchmark::kMillisecond);

// The body of a 101-log batch.
void BM_SerialiseBatch101(benchmark::State& state) {
  engine::testing::Harness h;
  Boot();
  std::vector<std::shared_ptr<DataWrapper>> envelopes;
  for (int i = 0; i < 101; ++i) envelopes.push_back(Envelope(i));
  BatchWrapper batch(envelopes);
  for (auto _ : state) benchmark::DoNotOptimize(batch.Body());
}
BENCHMARK(BM_SerialiseBatch101)->Unit(benchmark::kMicrosecond);

// The stop's save: the full queue into the store, then the data file written.
void BM_SaveDataWithFullQueue(benchmark::State& state) {
  engine::testing::Harness h;
  Boot();
  auto& service = LogSendService::Instance();
  std::vector<std::shared_ptr<DataWrapper>> envelopes;
  for (int i = 0; i < 101; ++i) envelopes.push_back(Envelope(i));
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& e : envelopes) service.Enqueue(e);
    state.ResumeTiming();
    service.SaveRequest();
    ZDataPool::Instance().SaveData();
  }
}
BENCHMARK(BM_SaveDataWithFullQueue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
