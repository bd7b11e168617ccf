// KillRun: starts a program as a child process, reads its output line by line as it comes and
// kills it with SIGKILL at a planned moment: a delay after the first line that starts with a
// given text (or after the start), so that the moment follows the child's own progress
// whatever the machine's load.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct KillPlan {
  std::string afterLine;               // empty: the delay runs from the start
  std::chrono::milliseconds delay{0};  // from that line (or the start) to the kill
  std::chrono::seconds limit{120};     // killed at the latest this long after the start
};

struct KilledRun {
  std::vector<std::string> lines;  // complete lines only
  bool killed = false;             // ended by the kill, not by itself
  int exitCode = -1;               // when it ended by itself
  std::chrono::milliseconds ran{0};
  // The last line that starts with the prefix, without it.
  std::optional<std::string> Last(const std::string& prefix) const {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (it->rfind(prefix, 0) == 0) return it->substr(prefix.size());
    return std::nullopt;
  }
  int Count(const std::string& prefix) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
};

inline KilledRun RunAndKill(const std::vector<std::string>& args, const KillPlan& plan) {
  using Clock = std::chrono::steady_clock;
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (::pipe(out) != 0) return {};
  const auto began = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::close(out[1]);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  KilledRun run;
  std::string text;
  std::size_t scanned = 0;
  std::optional<Clock::time_point> killAt;
  if (plan.afterLine.empty()) killAt = began + plan.delay;
  const auto limit = began + plan.limit;
  char buffer[4096];
  bool ended = false;
  for (auto now = began; !ended && now < std::min(limit, killAt.value_or(limit)); now = Clock::now()) {
    const auto until = std::min(limit, killAt.value_or(limit));
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
    pollfd readable{out[0], POLLIN, 0};
    if (::poll(&readable, 1, static_cast<int>(std::max<long long>(1, left))) <= 0) continue;
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) {
      ended = true;  // it ended by itself
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = text.find('\n', scanned)) != std::string::npos; scanned = end + 1) {
      run.lines.push_back(text.substr(scanned, end - scanned));
      if (!killAt && run.lines.back().rfind(plan.afterLine, 0) == 0) killAt = Clock::now() + plan.delay;
    }
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  for (std::size_t end; (end = text.find('\n', scanned)) != std::string::npos; scanned = end + 1)
    run.lines.push_back(text.substr(scanned, end - scanned));
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.ran = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
  return run;
}

}  // namespace e2e
