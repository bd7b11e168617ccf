// ReadySignal: the first frame's newline on the parent's descriptor.
#include "app/ReadySignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <utility>

namespace app {

namespace {
int g_fd = -1;
}  // namespace

void ReadySignal::TakeFromEnvironment() {
  const char* text = std::getenv(kVariable);
  if (!text) return;
  char* end = nullptr;
  errno = 0;
  const long fd = std::strtol(text, &end, 10);
  // 0, 1 and 2 are the program's own streams.
  if (end == text || *end != '\0' || errno != 0 || fd < 3 || fd > INT_MAX ||
      ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC) != 0) {
    std::cerr << "quimbel: " << kVariable << "='" << text << "' is not an open descriptor above 2: ignored"
              << std::endl;
    return;
  }
  g_fd = static_cast<int>(fd);
}

void ReadySignal::FrameDone() {
  if (g_fd < 0) return;
  const int fd = std::exchange(g_fd, -1);
  // A parent that stopped listening must not end the program: SIGPIPE is held back for the
  // write and a pending one taken away.
  sigset_t sigpipe, old;
  sigemptyset(&sigpipe);
  sigaddset(&sigpipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &sigpipe, &old);
  ssize_t written = 0;
  do written = ::write(fd, "\n", 1);
  while (written < 0 && errno == EINTR);
  if (written < 0 && errno == EPIPE) {
    const timespec now{0, 0};
    sigtimedwait(&sigpipe, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  ::close(fd);
}

}  // namespace app
