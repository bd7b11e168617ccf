// quimbel: the desktop program. For now a headless run of the runtime for a number of seconds.
#include <CLI/CLI.hpp>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/GameLibrary.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Quimbel: cook a dish, eat it on a live stream."};
  bool headless = false;
  double seconds = 0.0;
  std::string dataDir;
  app.add_flag("--headless", headless, "No window: fixed 1/60 s steps as fast as possible");
  app.add_option("--seconds", seconds, "Game seconds to run, then quit (0: until closed)");
  app.add_option("--data-dir", dataDir, "Persistent data folder");
  CLI11_PARSE(app, argc, argv);

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  game::RegisterGameTypes();
  engine::RuntimeOptions options;
  options.dataDir = dataDir;
  engine::Runtime runtime(options);
  if (!headless) engine::Log::Warning("No window yet: running headless.");
  const double dt = 1.0 / 60.0;
  long frames = seconds > 0.0 ? std::lround(seconds / dt) : -1;
  for (long i = 0; (frames < 0 || i < frames) && !g_stop; ++i) runtime.Tick(static_cast<float>(dt));
  runtime.Quit();
  return 0;
}
