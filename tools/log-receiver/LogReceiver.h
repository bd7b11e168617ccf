// LogReceiver: a local stand-in for the publisher's log and A/B services on 127.0.0.1. It records
// every request, answers as the services do, and can be told to fail (status 500), to answer
// late or only when released, or to drop the answer (an empty body). Used by the log-receiver tool and by tests.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tools {

class LogReceiver {
 public:
  enum class Mode { Ok, Fail, Drop };
  struct Request {
    std::string path;
    std::string body;
  };

  // Listens on 127.0.0.1:port (0: any free port).
  explicit LogReceiver(int port = 0) {
    for (const char* path :
         {"/event-log-v2", "/batch/event-log-v2", "/kapigateway/abtestingservice/sdk-request/get-config"})
      server_.Post(path, [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
    // One request per connection, so that Stop returns at once even when a client (the engine's
    // shared connection cache) keeps its connections open.
    server_.set_keep_alive_max_count(1);
    port_ = port == 0 ? server_.bind_to_any_port("127.0.0.1") : (server_.bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) return;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // so Stop works
  }
  ~LogReceiver() { Stop(); }
  LogReceiver(const LogReceiver&) = delete;
  LogReceiver& operator=(const LogReceiver&) = delete;

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void Stop() {
    ReleaseAnswers();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  void SetMode(Mode mode) { mode_ = mode; }
  void SetDelay(std::chrono::milliseconds delay) { delayMs_ = delay.count(); }
  // Requests that arrive are recorded at once and answered only after ReleaseAnswers (or Stop).
  void HoldAnswers() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void ReleaseAnswers() {
    {
      std::lock_guard lock(mutex_);
      held_ = false;
    }
    released_.notify_all();
  }
  void SetConfigAnswer(std::string json) {
    std::lock_guard lock(mutex_);
    configAnswer_ = std::move(json);
  }
  void SetBatchAnswer(std::string json) {
    std::lock_guard lock(mutex_);
    batchAnswer_ = std::move(json);
  }
  // Called with each request as it arrives (the tool prints them).
  void SetObserver(std::function<void(const Request&)> observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
  }

  std::vector<Request> Received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  std::vector<Request> ReceivedOn(const std::string& path) const {
    std::vector<Request> out;
    for (auto& r : Received())
      if (r.path == path) out.push_back(r);
    return out;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    received_.clear();
    accepted_.clear();
  }
  // Requests answered with success so far.
  std::vector<Request> Accepted() const {
    std::lock_guard lock(mutex_);
    return accepted_;
  }

 private:
  void Handle(const httplib::Request& req, httplib::Response& res) {
    std::function<void(const Request&)> observer;
    Request record{req.path, req.body};
    {
      std::lock_guard lock(mutex_);
      received_.push_back(record);
      observer = observer_;
    }
    if (observer) observer(record);
    {
      std::unique_lock lock(mutex_);
      released_.wait(lock, [this] { return !held_; });
    }
    if (auto delay = delayMs_.load(); delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    switch (mode_.load()) {
      case Mode::Fail:
        res.status = 500;
        res.set_content("receiver told to fail", "text/plain");
        return;
      case Mode::Drop: res.status = 200; return;
      case Mode::Ok: break;
    }
    std::lock_guard lock(mutex_);
    accepted_.push_back(record);
    if (req.path == "/event-log-v2") res.set_content("Request processed successfully.\n", "text/plain");
    else if (req.path == "/batch/event-log-v2") res.set_content(batchAnswer_, "application/json");
    else res.set_content(configAnswer_, "application/json");
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  std::atomic<Mode> mode_{Mode::Ok};
  std::atomic<long long> delayMs_{0};
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = false;
  std::vector<Request> received_, accepted_;
  std::string configAnswer_ = R"({"runningAbTesting":"","abTestingFields":[],"campaignMeta":{},"configs":{}})";
  std::string batchAnswer_ = R"({"successCount":0,"failCount":0,"errors":[]})";
  std::function<void(const Request&)> observer_;
};

}  // namespace tools
