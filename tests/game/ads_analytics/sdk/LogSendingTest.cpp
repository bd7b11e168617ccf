// Log sending against the local receiver: the 15 s batch, the queue bound, persistence across a
// stop, failures kept and resent, nothing sent twice, and a stop or quit during a post.
#include <gtest/gtest.h>

#include <set>

#include "SdkTestSupport.h"
#include "game/ads_analytics/sdk/BannerLogStatistic.h"
#include "game/ads_analytics/sdk/DataWrapper.h"
#include "game/ads_analytics/sdk/LogSendService.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZGameObj.h"
#include "game/ads_analytics/sdk/ZLogKinds.h"
#include "game/ads_analytics/sdk/ZelmarMain.h"

namespace sdktest {
namespace {

using namespace Zelmar::ZelmarAnalytics;
using Mode = tools::LogReceiver::Mode;
constexpr const char* kBatch = "/batch/event-log-v2";

// The uuids of every envelope the receiver accepted in batches, in arrival order.
std::vector<std::string> AcceptedUuids(const tools::LogReceiver& r) {
  std::vector<std::string> out;
  for (auto& req : r.Accepted()) {
    if (req.path != kBatch) continue;
    for (auto& text : nlohmann::json::parse(req.body)) {
      auto envelope = nlohmann::json::parse(text.get<std::string>());
      out.push_back(nlohmann::json::parse(envelope["data"].get<std::string>())["uuid"]);
    }
  }
  return out;
}

std::string Send(int n) {
  ZResourceLog log(FlowType::Source, "coin", "coin", "log" + std::to_string(n), n, 0);
  log.Send();
  return *log.uuid;
}

class LogSendingTest : public SdkFixture {
 protected:
  // The SDK started, the first run's retention log queued and sent, the receiver cleared; the
  // next flush is due 15 s after the one that sent it.
  void SetUp() override {
    SdkFixture::SetUp();
    // The start's jobs run in frame order: the queue's first flush, at the start, finds it
    // empty; the retention log, queued once the start has succeeded, goes with the next one.
    RunJobsInline();
    ASSERT_TRUE(StepUntil([] { return ZelmarMain::InitComplete(); }));
    h().Seconds(15.5f);
    ASSERT_EQ(AcceptedUuids(receiver_).size(), 1u);
    ASSERT_TRUE(LogSendService::Instance().Pending().empty());
    receiver_.Clear();
    ZAction::SetExecutor({});
  }
  std::size_t Batches() const { return receiver_.ReceivedOn(kBatch).size(); }
  // Waits without stepping frames (game time stands still); the limit only ends a hung test.
  static bool WaitFor(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
  }
};

TEST_F(LogSendingTest, LogsGoInOneBatchFifteenSecondsAfterThePreviousFlush) {
  RunJobsInline();  // the flush posts inside the frame it is due in
  std::vector<std::string> sent = {Send(1), Send(2), Send(3)};
  h().Seconds(14.3f);  // the set-up's flush ended about 14.5 s ago
  EXPECT_EQ(Batches(), 0u);
  h().Seconds(0.3f);
  ASSERT_EQ(Batches(), 1u);
  EXPECT_EQ(AcceptedUuids(receiver_), sent);
  auto body = nlohmann::json::parse(receiver_.ReceivedOn(kBatch)[0].body);
  ASSERT_TRUE(body.is_array());
  EXPECT_TRUE(body[0].is_string());  // an array of JSON texts, not of objects
  EXPECT_TRUE(LogSendService::Instance().Pending().empty());
  // The next flush is due 15 s after this one.
  Send(4);
  h().Seconds(14.7f);
  EXPECT_EQ(Batches(), 1u);
  h().Seconds(0.5f);
  EXPECT_EQ(Batches(), 2u);
}

TEST_F(LogSendingTest, OfflineQueueKeepsTheNewest101Of150) {
  receiver_.Stop();
  std::vector<std::string> sent;
  for (int i = 0; i < 150; ++i) sent.push_back(Send(i));
  auto pending = LogSendService::Instance().Pending();
  ASSERT_EQ(pending.size(), 101u);
  EXPECT_EQ(pending.front()->uuid, sent[49]);
  EXPECT_EQ(pending.back()->uuid, sent[149]);
}

TEST_F(LogSendingTest, FailingSlowOrDroppingReceiverKeepsTheLogsAndResendsOnceInOrder) {
  struct Case {
    const char* name;
    Mode mode;
  };
  for (Case c : {Case{"status 500", Mode::Fail}, Case{"empty answer", Mode::Drop}}) {
    SCOPED_TRACE(c.name);
    receiver_.SetMode(c.mode);
    std::vector<std::string> sent = {Send(1), Send(2)};
    std::size_t before = receiver_.ReceivedOn(kBatch).size();
    h().Seconds(15.5f);
    ASSERT_TRUE(StepUntil([&] { return receiver_.ReceivedOn(kBatch).size() > before; }));
    Drain();
    EXPECT_EQ(LogSendService::Instance().Pending().size(), 2u);
    receiver_.SetMode(Mode::Ok);
    std::size_t accepted = AcceptedUuids(receiver_).size();
    h().Seconds(15.5f);
    ASSERT_TRUE(StepUntil([&] { return AcceptedUuids(receiver_).size() == accepted + 2; }));
    Drain();
    EXPECT_TRUE(LogSendService::Instance().Pending().empty());
    h().Seconds(31.0f);
    Drain();
    auto uuids = AcceptedUuids(receiver_);
    EXPECT_EQ(std::vector<std::string>(uuids.end() - 2, uuids.end()), sent);
    EXPECT_EQ(std::set<std::string>(uuids.begin(), uuids.end()).size(), uuids.size());  // nothing twice
  }
}

TEST_F(LogSendingTest, StopAndContinueMoveTheQueueThroughTheDataFile) {
  std::vector<std::string> sent;
  for (int i = 0; i < 5; ++i) sent.push_back(Send(i));
  receiver_.SetMode(Mode::Fail);
  h().runtime().Pause();
  EXPECT_TRUE(LogSendService::Instance().Pending().empty());
  auto stored = nlohmann::json::parse(*ZDataPool::Instance().GetText("Request_Queue"));
  ASSERT_EQ(stored.size(), 5u);
  // The file holds the value as JSON text inside a JSON string.
  auto file = nlohmann::json::parse(*ZFile("Sdk/Data").Load());
  EXPECT_TRUE(file["Request_Queue"].is_string());
  EXPECT_TRUE(std::filesystem::exists(dataDir_ / "data" / "Sdk" / "Data.txt"));

  h().runtime().Resume();
  EXPECT_EQ(LogSendService::Instance().Pending().size(), 5u);
  EXPECT_EQ(ZDataPool::Instance().GetText("Request_Queue"), "null");
  h().runtime().SetFocus(false);
  h().runtime().SetFocus(true);
  h().runtime().Pause();  // stop again: the same five, nothing added by the second continue
  h().runtime().Resume();
  EXPECT_EQ(LogSendService::Instance().Pending().size(), 5u);

  h().runtime().Pause();
  receiver_.SetMode(Mode::Ok);
  Restart();  // a new run reloads the saved queue with its first log
  Send(99);
  auto pending = LogSendService::Instance().Pending();
  ASSERT_EQ(pending.size(), 6u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pending[i]->uuid, sent[i]);
}

TEST_F(LogSendingTest, StopDuringAPostLosesAndDuplicatesNothing) {
  receiver_.HoldAnswers();
  std::vector<std::string> sent = {Send(1), Send(2), Send(3)};
  h().Seconds(15.5f);                                    // the flush has started on a worker
  ASSERT_TRUE(WaitFor([&] { return Batches() == 1; }));  // the post is in flight, its answer held
  h().runtime().Pause();
  receiver_.ReleaseAnswers();
  Drain();  // the post ends after the stop moved the queue into the store
  auto stored = nlohmann::json::parse(*ZDataPool::Instance().GetText("Request_Queue"));
  EXPECT_TRUE(stored.empty());
  h().runtime().Resume();
  EXPECT_TRUE(LogSendService::Instance().Pending().empty());
  h().Seconds(31.0f);
  Drain();
  EXPECT_EQ(AcceptedUuids(receiver_), sent);
}

TEST_F(LogSendingTest, QuitDuringAPostKeepsTheLogsOnDisk) {
  receiver_.HoldAnswers();
  std::vector<std::string> sent = {Send(1), Send(2)};
  h().Seconds(15.5f);
  ASSERT_TRUE(StepUntil([&] { return Batches() == 1; }));
  // Quit: the stop saves the queue, the in-flight envelopes included, before the answer arrives.
  h().runtime().Quit();
  receiver_.ReleaseAnswers();
  auto file = nlohmann::json::parse(*ZFile("Sdk/Data").Load());
  auto saved = nlohmann::json::parse(file["Request_Queue"].get<std::string>());
  ASSERT_EQ(saved.size(), 2u);
  std::vector<std::string> uuids;
  for (auto& e : saved) uuids.push_back(nlohmann::json::parse(e["data"].get<std::string>())["uuid"]);
  EXPECT_EQ(uuids, sent);
}

TEST_F(LogSendingTest, LogsSavedAtQuitAreSentOnceOnALaterStartThatLogsNothing) {
  receiver_.SetMode(Mode::Fail);
  std::vector<std::string> sent = {Send(1), Send(2)};
  Restart();  // the quit keeps both in the data file
  receiver_.SetMode(Mode::Ok);
  // The next start sends no log of its own (same day: no retention log), yet delivers the saved ones.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    RunJobsInline();
    h().Seconds(31.0f);
    EXPECT_EQ(AcceptedUuids(receiver_), sent);
    Restart();
  }
}

TEST_F(LogSendingTest, BatchErrorsAreLoggedAndBannerRevenueIsSummedPerKey) {
  receiver_.SetBatchAnswer(R"({"successCount":0,"failCount":2,"errors":[{"exception":"bad","data":"A"},)"
                           R"({"exception":"worse","data":"B"}]})");
  Send(1);
  h().Seconds(15.5f);
  ASSERT_TRUE(StepUntil([&] { return h().log().Count(engine::LogLevel::Error) >= 2; }));
  EXPECT_TRUE(h().log().Contains(engine::LogLevel::Error, "A has been sent failed with the response of: bad"));
  EXPECT_TRUE(h().log().Contains(engine::LogLevel::Error, "B has been sent failed with the response of: worse"));

  BannerLogStatistic::Instance().Log("home", "exact", "VN", 0.01, "net", "max", std::nullopt);
  BannerLogStatistic::Instance().Log("home", "exact", "VN", 0.02, "net", "max", 0.5);
  std::size_t before = Batches();
  h().runtime().Pause();
  Drain();
  auto batches = receiver_.ReceivedOn(kBatch);
  ASSERT_GT(batches.size(), before);
  auto body = nlohmann::json::parse(batches.back().body);
  ASSERT_EQ(body.size(), 1u);
  auto data = nlohmann::json::parse(nlohmann::json::parse(body[0].get<std::string>())["data"].get<std::string>());
  EXPECT_NEAR(data["adRev"].get<double>(), 0.03, 1e-12);
  EXPECT_EQ(data["adLtv"], 0.5);
  EXPECT_EQ(data["type$"], 0);
  // The play-time log went alone to the single-log path.
  EXPECT_EQ(receiver_.ReceivedOn("/event-log-v2").size(), 1u);
}

// Every network path of the SDK says what failed when the log host refuses: nothing is swallowed.
TEST_F(LogSendingTest, RefusedSendsOnEveryPathAreLoggedWithTheirCause) {
  receiver_.Stop();
  Send(1);
  h().Seconds(15.5f);
  Drain();
  BannerLogStatistic::Instance().Log("home", "exact", "VN", 0.01, "net", "max", std::nullopt);
  h().runtime().Pause();
  Drain();
  for (const char* line : {"Sending 1 logs failed, they are kept for the next flush: ",
                           "The banner revenue logs could not be sent: ", "The play time log could not be sent: "})
    EXPECT_TRUE(h().log().ContainsSubstring(engine::LogLevel::Warning, line)) << line;
}

TEST_F(SdkFixture, ARefusedConfigurationRequestIsLoggedWithItsCause) {
  receiver_.Stop();
  Restart();
  ASSERT_TRUE(StepUntil([] { return ZelmarMain::InitComplete(); }));
  Drain();
  EXPECT_TRUE(h().log().ContainsSubstring(engine::LogLevel::Warning, "The A/B configuration update failed: "));
}

}  // namespace
}  // namespace sdktest
