// ProbeServer: a loopback HTTP server for tests of connection checks. It answers GET and HEAD
// on "/probe" with a chosen status, optionally after a delay, and counts the HEAD requests.
// Header-only: tests that include it link cpp-httplib.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace engine::testing {

class ProbeServer {
 public:
  // Listens on the given loopback port, or on a free one when 0.
  explicit ProbeServer(int port = 0) {
    server_.Get("/probe", [this](const httplib::Request& req, httplib::Response& res) {
      if (req.method == "HEAD") ++heads;
      for (int i = 0; i < delayMs / 10 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.status = status.load();
    });
    server_.set_keep_alive_max_count(1);
    if (port == 0) {
      port_ = server_.bind_to_any_port("127.0.0.1");
    } else if (server_.bind_to_port("127.0.0.1", port)) {
      port_ = port;
    }
    if (port_ <= 0) return;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ProbeServer() {
    stopping_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  ProbeServer(const ProbeServer&) = delete;
  ProbeServer& operator=(const ProbeServer&) = delete;

  bool listening() const { return port_ > 0; }
  int port() const { return port_; }
  std::string url() const { return UrlFor(port_); }
  static std::string UrlFor(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/probe"; }

  std::atomic<int> status{204};
  std::atomic<int> heads{0};
  std::atomic<int> delayMs{0};

 private:
  httplib::Server server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
};

}  // namespace engine::testing
