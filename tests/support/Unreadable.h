// Saved files that exist but cannot be read, as a player meets them (no read permission).
// Permissions do not bind root, so the run that must fail to read happens in a child process
// that drops to an unprivileged user first when the tests run as root.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace testsupport {

// Makes the file unreadable (mode 000) and opens its folders to everyone, so that the
// unprivileged child can still write beside it.
inline void MakeUnreadable(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  fs::permissions(file, fs::perms::none);
  for (fs::path dir = file.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
    if (dir == fs::temp_directory_path()) break;
    fs::permissions(dir, fs::perms::all);
  }
}

// Runs run() in a forked child (as the user "nobody" when this process is root) and returns its
// result, or -1 when the child did not end normally. The child exits without cleaning up.
inline int RunUnprivileged(const std::function<int()>& run) {
  pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(101);
    ::_exit(run());
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace testsupport
