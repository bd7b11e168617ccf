// Cost of stepping 10,000 eased float tweens per frame: our tween manager beside libtweeny
// stepping the same eases, with the time ratio ours/theirs printed at the end.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 0.016f;
// At 0.016 s a step, 6.25 million frames fit in before a tween ends; in tweeny's milliseconds it
// is 100,000,000, which still fits 32 bits.
constexpr float kLong = 100000.0f;  // seconds: no tween ends while measured

// The values are the benchmarks' arguments and index both tables below, so all three keep one
// order; a new ease also needs a case in Theirs and, if added last, a new end for the DenseRange
// calls.
enum EaseCase { kLinear, kOutQuad, kOutBack, kOutBounce, kInOutSine };
const char* const kNames[] = {"Linear", "OutQuad", "OutBack", "OutBounce", "InOutSine"};
const engine::Ease kOurs[] = {engine::Ease::Linear, engine::Ease::OutQuad, engine::Ease::OutBack,
                              engine::Ease::OutBounce, engine::Ease::InOutSine};

tweeny::tween<float> Theirs(int ease) {
  auto t = tweeny::from(0.0f).to(1.0f).during(static_cast<uint32_t>(kLong * 1000));
  switch (ease) {
    case kLinear: t.via(tweeny::easing::linear); break;
    case kOutQuad: t.via(tweeny::easing::quadraticOut); break;
    case kOutBack: t.via(tweeny::easing::backOut); break;
    case kOutBounce: t.via(tweeny::easing::bounceOut); break;
    default: t.via(tweeny::easing::sinusoidalInOut); break;
  }
  return t;
}

void BM_Ours(benchmark::State& state) {
  engine::testing::Harness h;
  std::vector<float> out(kTweens);
  const engine::Ease ease = kOurs[state.range(0)];
  // Each setter keeps a pointer into out, which therefore has its full size beforehand and must
  // not grow while the tweens run.
  for (int i = 0; i < kTweens; ++i)
    engine::Tweens::Value(0.0f, 1.0f, kLong, [p = &out[i]](float v) { *p = v; }).SetEase(ease);
  engine::Tweens& tweens = engine::Tweens::Instance();
  for (auto _ : state) {
    tweens.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel(kNames[state.range(0)]);
  state.SetItemsProcessed(state.iterations() * kTweens);
}

void BM_Theirs(benchmark::State& state) {
  std::vector<float> out(kTweens);
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) tweens.push_back(Theirs(static_cast<int>(state.range(0))));
  // tweeny steps in whole milliseconds: 0.016 s becomes 16, while a frame time with a fraction
  // would be cut and the two sides would advance differently.
  const auto dt = static_cast<int32_t>(kFrame * 1000);
  for (auto _ : state) {
    for (int i = 0; i < kTweens; ++i) out[i] = tweens[i].step(dt);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel(kNames[state.range(0)]);
  state.SetItemsProcessed(state.iterations() * kTweens);
}

BENCHMARK(BM_Ours)->DenseRange(kLinear, kInOutSine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Theirs)->DenseRange(kLinear, kInOutSine)->Unit(benchmark::kMicrosecond);

// Console output plus the per-ease ratio of our time to theirs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // With repetitions, the mean and deviation rows are passed over; the median arrives after
      // the single runs and replaces their time under the same key.
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      const std::string& fn = r.run_name.function_name;
      (fn == "BM_Ours" ? ours_ : theirs_)[r.run_name.args] = r.GetAdjustedCPUTime();
    }
    // The base class still prints the usual table.
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    // An ease gets a line only when both sides ran, so a filter that leaves one out prints no
    // ratio. The key is the argument as text: "2" leads back to OutBack, and 300 us against 200 us
    // prints 1.50.
    for (const auto& [arg, ours] : ours_) {
      auto it = theirs_.find(arg);
      if (it == theirs_.end() || it->second <= 0.0) continue;
      std::printf("ratio ours/theirs %-10s %.2f\n", kNames[std::stoi(arg)], ours / it->second);
    }
  }

 private:
  std::map<std::string, double> ours_, theirs_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The maps fill during the run, so the ratios come after it.
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
