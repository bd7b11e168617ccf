// QuitSignals: async-signal-safe flag.
#include "app/QuitSignals.h"

#include <csignal>

namespace app {

namespace {
// The handler only stores to this flag, as little else is allowed inside a signal handler;
// volatile makes the frame loops read it afresh.
volatile std::sig_atomic_t g_signal = 0;
void OnSignal(int signal) { g_signal = signal; }
}  // namespace

void QuitSignals::Install() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

bool QuitSignals::Requested() { return g_signal != 0; }

// A later signal overwrites an earlier one, so this names the latest.
const char* QuitSignals::Name() {
  switch (g_signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "";
  }
}

}  // namespace app
