// The built desktop program run as a child process: wall time from exec until it has run its
// first frame (target: at most 100 ms; the program says so on the descriptor named in
// QUIMBEL_READY_FD) and until it has quit (`quimbel --headless --frames 1`), and its resident
// memory when run through the loading screen to home (target: at most 64 MB).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ChildRun {
  bool ok = false;
  double readySeconds = -1;  // exec to the first frame's signal, wall time; -1 without one
  double seconds = 0;        // exec to exit, wall time
  long rssKb = 0;            // VmRSS at the last sample before the exit
  long peakRssKb = 0;        // VmHWM at that sample
};

// A "Vm...:   1234 kB" line of /proc/<pid>/status; 0 when absent (the process has ended).
long StatusKb(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  return 0;
}

// A temporary data folder, removed with its object.
struct TempDataFolder {
  std::string path;
  TempDataFolder() {
    std::string tmpl = (fs::temp_directory_path() / "quimbel-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data())) path = tmpl;
  }
  ~TempDataFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;
};

constexpr int kReadyFd = 3;  // the child's descriptor for the first frame's signal

// This environment with QUIMBEL_READY_FD naming kReadyFd.
std::vector<std::string> ChildEnvironment() {
  const std::string name = "QUIMBEL_READY_FD=";
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, name.c_str(), name.size()) != 0) env.emplace_back(*e);
  env.push_back(name + std::to_string(kReadyFd));
  return env;
}

// Runs the program on that data folder. The time of its first frame is the time its newline
// arrives on the pipe; with sampleMemory the child's /proc status is read every millisecond
// while it runs.
ChildRun RunProgram(std::vector<std::string> args, const std::string& dataDir, bool sampleMemory = false) {
  if (dataDir.empty()) return {};
  args.insert(args.begin(), QUIMBEL_APP);
  args.insert(args.end(), {"--data-dir", dataDir});
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = ChildEnvironment();
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return {};
  // Both ends above kReadyFd, so that the dup2 below always makes a new, inherited descriptor.
  const int readEnd = ::fcntl(ends[0], F_DUPFD_CLOEXEC, 10), writeEnd = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
  ::close(ends[0]);
  ::close(ends[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, writeEnd, kReadyFd);

  ChildRun run;
  const auto begin = std::chrono::steady_clock::now();
  auto since = [&begin] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(); };
  pid_t pid = -1;
  const bool spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
  ::close(writeEnd);
  if (spawned) {
    int status = 0;
    pid_t ended = 0;
    bool listening = true;
    while (listening || (sampleMemory && ended == 0)) {
      if (listening) {
        pollfd ready{readEnd, POLLIN, 0};
        if (::poll(&ready, 1, sampleMemory ? 1 : -1) > 0) {
          char byte = 0;
          if (::read(readEnd, &byte, 1) == 1 && byte == '\n') run.readySeconds = since();
          listening = false;  // the newline, or the end of the pipe without one
        }
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      if (sampleMemory && (ended = ::waitpid(pid, &status, WNOHANG)) == 0) {
        const long rss = StatusKb(pid, "VmRSS"), peak = StatusKb(pid, "VmHWM");
        if (rss > 0) run.rssKb = rss;
        if (peak > 0) run.peakRssKb = peak;
      }
    }
    if (ended == 0) ended = ::waitpid(pid, &status, 0);
    if (ended == pid) {
      run.seconds = since();
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  ::close(readEnd);
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// One run per repetition; the aggregates give the mean, median and spread over the runs.
// returning:0 is a first start (an empty data folder), returning:1 a start on the data a
// previous run left. The time is to the first frame (`ms_to_first_frame`); `ms_to_exit` adds
// the quit (the final saves, the stop-time posts, the teardown).
void BM_StartupToFirstFrame(benchmark::State& state) {
  const bool returning = state.range(0) != 0;
  TempDataFolder kept;
  if (returning && !RunProgram({"--headless", "--frames", "1"}, kept.path).ok) {
    state.SkipWithError("the program did not exit with 0");
    return;
  }
  for (auto _ : state) {
    TempDataFolder fresh;
    ChildRun run = RunProgram({"--headless", "--frames", "1"}, returning ? kept.path : fresh.path);
    if (!run.ok || run.readySeconds < 0) {
      state.SkipWithError(run.ok ? "the program did not signal its first frame" : "the program did not exit with 0");
      return;
    }
    state.SetIterationTime(run.readySeconds);
    state.counters["ms_to_first_frame"] = run.readySeconds * 1000.0;
    state.counters["ms_to_exit"] = run.seconds * 1000.0;
  }
}
BENCHMARK(BM_StartupToFirstFrame)
    ->ArgName("returning")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true);

// Resident memory of a run to home (4 s of game time: the 3 s loading bar, the intro and idle
// home), sampled last just before the exit, and the run's peak; the largest over the runs.
void BM_ResidentMemoryAtHome(benchmark::State& state) {
  long rssKb = 0, peakKb = 0;
  for (auto _ : state) {
    TempDataFolder data;
    ChildRun run = RunProgram({"--headless", "--seconds", "4"}, data.path, true);
    if (!run.ok || run.rssKb == 0) {
      state.SkipWithError(run.ok ? "no memory sample of the program" : "the program did not exit with 0");
      return;
    }
    state.SetIterationTime(run.seconds);
    rssKb = std::max(rssKb, run.rssKb);
    peakKb = std::max(peakKb, run.peakRssKb);
  }
  state.counters["rss_mb_at_home"] = static_cast<double>(rssKb) / 1024.0;
  state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_ResidentMemoryAtHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
