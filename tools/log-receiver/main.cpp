// log-receiver: listens on 127.0.0.1 for the game's publisher logs and A/B requests and prints
// what arrives. Point the settings' log and A/B hosts at http://127.0.0.1:<port>.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/log-receiver/LogReceiver.h"

namespace {
// The handler only sets this flag and main polls it every 100 ms, because locking or joining
// threads is not allowed inside a signal handler.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Local receiver for the publisher log and A/B services"};
  int port = 8787;
  std::string fail = "none";
  int delayMs = 0;
  std::string configFile;
  app.add_option("--port", port, "port on 127.0.0.1");
  app.add_option("--fail", fail, "none, error (status 500) or drop (empty answer)")
      ->check(CLI::IsMember({"none", "error", "drop"}));
  app.add_option("--delay-ms", delayMs, "answer after this many milliseconds");
  app.add_option("--config", configFile, "JSON file answered to the A/B request");
  CLI11_PARSE(app, argc, argv);

  // The constructor returns with the server already running, or with port() at -1 when binding
  // failed. With --port 0 the system picks the port, so the address printed below comes from
  // url().
  tools::LogReceiver receiver(port);
  if (receiver.port() <= 0) {
    std::cerr << "log-receiver: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  receiver.SetMode(fail == "error"  ? tools::LogReceiver::Mode::Fail
                   : fail == "drop" ? tools::LogReceiver::Mode::Drop
                                    : tools::LogReceiver::Mode::Ok);
  // The wait comes after a request is recorded and printed, so only its answer is late; 0 means no
  // wait.
  receiver.SetDelay(std::chrono::milliseconds(delayMs));
  if (!configFile.empty()) {
    std::ifstream in(configFile);
    std::stringstream text;
    text << in.rdbuf();
    receiver.SetConfigAnswer(text.str());
  }
  // Runs on the server's threads, outside the receiver's lock. The flush shows each request at
  // once even when stdout is a pipe.
  receiver.SetObserver([](const tools::LogReceiver::Request& r) {
    std::printf("POST %s %zu bytes\n%s\n", r.path.c_str(), r.body.size(), r.body.c_str());
    std::fflush(stdout);
  });
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::printf("log-receiver listening on %s\n", receiver.url().c_str());
  std::fflush(stdout);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Joins the listening thread; the destructor's second Stop then finds nothing to join.
  receiver.Stop();
  return 0;
}
