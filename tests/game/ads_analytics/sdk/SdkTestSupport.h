// Test support for the publisher SDK: a loopback HTTP client, fixed device facts and a fixture
// that boots the SDK of a run against an in-process log receiver.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/Harness.h"
#include "game/ads_analytics/sdk/ZAction.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZFile.h"
#include "game/ads_analytics/sdk/ZHttpClient.h"
#include "game/ads_analytics/sdk/ZRun.h"
#include "game/ads_analytics/sdk/ZSdkSettings.h"
#include "game/ads_analytics/sdk/ZelmarHooks.h"
#include "tools/log-receiver/LogReceiver.h"

namespace sdktest {

using namespace Zelmar::ZelmarCore;

// Plain-http client for loopback addresses.
class LoopbackClient final : public ZHttpClient {
 public:
  ZHttpAnswer Send(const ZHttpMessage& m) override {
    ZHttpAnswer a;
    const std::string rest = m.url.substr(7);
    const std::size_t slash = rest.find('/');
    httplib::Client client("http://" + rest.substr(0, slash));
    const auto seconds = std::chrono::milliseconds(m.timeoutMs);
    client.set_connection_timeout(seconds);
    client.set_read_timeout(seconds);
    auto res = client.Post(rest.substr(slash), m.body.value_or(""), "application/json");
    if (!res) {
      a.error = httplib::to_string(res.error());
      return a;
    }
    a.kind = ZHttpAnswer::Kind::Success;
    a.status = res->status;
    a.body = res->body;
    return a;
  }
};

// A loopback host that accepts connections and never answers; Close (or the end of the object)
// drops them, so a request waiting on it fails at once.
class SilentHost {
 public:
  SilentHost() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] {
      for (;;) {
        int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) return;
        std::lock_guard lock(mutex_);
        if (closed_) {
          ::close(fd);
          return;
        }
        accepted_.push_back(fd);
      }
    });
  }
  ~SilentHost() { Close(); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int Accepted() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(accepted_.size());
  }
  void Close() {
    {
      std::lock_guard lock(mutex_);
      if (closed_) return;
      closed_ = true;
      for (int fd : accepted_) ::close(fd);
      accepted_.clear();
    }
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    acceptor_.join();
  }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<int> accepted_;
  bool closed_ = false;
};

inline ZDeviceFacts TestFacts() {
  ZDeviceFacts f;
  f.identifier = "com.Quimbel.Test";
  f.productName = "Quimbel";
  f.version = "1.0.4";
  f.deviceName = "Test-PC";
  f.deviceOs = "Linux 6.1";
  f.deviceModel = "Model-X";
  f.deviceType = "Desktop";
  f.gpu = "GPU-One";
  f.graphicsApi = "Vulkan";
  f.cpu = "X86_64";
  f.language = "English";
  f.screenWidth = 1080;
  f.screenHeight = 1920;
  f.screenDpi = 440.0f;
  f.androidId = [] { return std::string("android-1234"); };
  f.advertisingId = [] { return std::string("ad-id-5678"); };
  f.engineDeviceId = [] { return std::string("engine-id"); };
  return f;
}

class SdkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    options_.keepDataDir = true;
    harness_ = std::make_unique<engine::testing::Harness>(options_);
    dataDir_ = harness_->dataDir();
    options_.dataDir = dataDir_;
    Install();
  }
  void TearDown() override {
    harness_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  // Boots the SDK of the current run (the engine's load-time phases).
  virtual void Install() {
    ZHttpClient::SetShared(Transport());
    ZSdkSettings::Set({Host(), Host()});
    ZFile::OnStart();
    ZDeviceInfoRepo::Init(facts_);
    ZelmarHooks::BeforeFirstScene();
    ZelmarHooks::AfterFirstScene();
  }
  virtual std::shared_ptr<ZHttpClient> Transport() { return std::make_shared<LoopbackClient>(); }
  virtual std::string Host() const { return receiver_.url(); }  // of the log and A/B services
  // Quits the run (a stop, then the store is saved) and starts the next one on the same data.
  void Restart() {
    harness_->Restart();
    Install();
  }
  // Steps frames of dt until the predicate holds. The wall-clock limit only ends a hung test: a
  // result must never depend on how fast the machine runs (keep dt 0 where worker threads race).
  bool StepUntil(const std::function<bool()>& done, float dt = 0.0f, int limitMs = 60'000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < end) {
      harness_->Frame(dt);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  void Drain() { ZRun::Current().Drain(); }
  // Jobs run inside the frame that starts them, so the frame a job runs in is exact.
  void RunJobsInline() {
    ZAction::SetExecutor([](std::function<void()> work) { work(); });
  }

  engine::testing::Harness& h() { return *harness_; }

  tools::LogReceiver receiver_;
  ZDeviceFacts facts_ = TestFacts();
  engine::testing::HarnessOptions options_;
  std::unique_ptr<engine::testing::Harness> harness_;
  std::filesystem::path dataDir_;
};

}  // namespace sdktest
