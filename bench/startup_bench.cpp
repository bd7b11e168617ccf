// The built desktop program run as a child process: wall time from exec until it has run its
// first frame and quit (`quimbel --headless --frames 1`, target: at most 100 ms), and its peak
// resident memory when run through the loading screen to home (target: at most 64 MB).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ChildRun {
  bool ok = false;
  double seconds = 0;  // exec to exit, wall time
  long maxRssKb = 0;   // the child's peak resident set
};

// A fresh data folder per run: every run is a first start.
ChildRun RunProgram(std::vector<std::string> args) {
  std::string tmpl = (fs::temp_directory_path() / "quimbel-bench-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) return {};
  args.insert(args.begin(), QUIMBEL_APP);
  args.insert(args.end(), {"--data-dir", tmpl});
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

  ChildRun run;
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = -1;
  if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) == pid) {
      run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      run.maxRssKb = usage.ru_maxrss;
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  std::error_code ec;
  fs::remove_all(tmpl, ec);
  return run;
}

// One run per repetition; the aggregates give the mean, median and spread over the runs.
void BM_StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    ChildRun run = RunProgram({"--headless", "--frames", "1"});
    if (!run.ok) {
      state.SkipWithError("the program did not exit with 0");
      return;
    }
    state.SetIterationTime(run.seconds);
    state.counters["ms_to_first_frame"] = run.seconds * 1000.0;
  }
}
BENCHMARK(BM_StartupToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true);

// Peak resident memory of a run to home (4 s of game time: the 3 s loading bar and the intro).
// The peak includes the few megabytes of this process that the child had before its exec.
void BM_ResidentMemoryAtHome(benchmark::State& state) {
  long maxRssKb = 0;
  for (auto _ : state) {
    ChildRun run = RunProgram({"--headless", "--seconds", "4"});
    if (!run.ok) {
      state.SkipWithError("the program did not exit with 0");
      return;
    }
    state.SetIterationTime(run.seconds);
    maxRssKb = std::max(maxRssKb, run.maxRssKb);
  }
  state.counters["peak_rss_mb"] = static_cast<double>(maxRssKb) / 1024.0;
}
BENCHMARK(BM_ResidentMemoryAtHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
