// Stop-time posts at a quit, against a receiver that takes the posts and holds the answers: the
// quit waits at most its bound, the cut-off posts are kept in the SDK's file and sent once at
// the next start, and a post that ended is never sent again. The engine's own transport carries
// them, so the cancel is the one the game uses.
#include <gtest/gtest.h>

#include <chrono>

#include "SdkTestSupport.h"
#include "game/ads_analytics/sdk/BannerLogStatistic.h"
#include "game/ads_analytics/sdk/StopPostStore.h"
#include "game/ads_analytics/sdk/ZEngineBridge.h"
#include "game/ads_analytics/sdk/ZelmarMain.h"

namespace sdktest {
namespace {

using Zelmar::ZelmarAnalytics::BannerLogStatistic;
using Zelmar::ZelmarAnalytics::StopPostStore;
constexpr const char* kSingle = "/event-log-v2";
constexpr const char* kBatch = "/batch/event-log-v2";

std::string UuidOf(const nlohmann::json& envelope) {
  return nlohmann::json::parse(envelope["data"].get<std::string>())["uuid"];
}
// How many single posts the receiver accepted for the log of that uuid.
int AcceptedSingles(const tools::LogReceiver& r, const std::string& uuid) {
  int n = 0;
  for (auto& req : r.Accepted())
    if (req.path == kSingle && UuidOf(nlohmann::json::parse(req.body)) == uuid) ++n;
  return n;
}
// The banner revenues of the ad logs in every batch the receiver accepted (the log queue's own
// batches hold none).
std::vector<double> AcceptedBannerRevenues(const tools::LogReceiver& r) {
  std::vector<double> out;
  for (auto& req : r.Accepted()) {
    if (req.path != kBatch) continue;
    for (auto& text : nlohmann::json::parse(req.body)) {
      auto data = nlohmann::json::parse(nlohmann::json::parse(text.get<std::string>())["data"].get<std::string>());
      if (data.contains("adRev")) out.push_back(data["adRev"].get<double>());
    }
  }
  return out;
}

class StopPostsTest : public SdkFixture {
 protected:
  std::shared_ptr<ZHttpClient> Transport() override { return MakeEngineHttpClient(); }
  std::string Host() const override { return host_->url(); }
  tools::LogReceiver* host_ = &receiver_;
  tools::LogReceiver later_;  // the host of the runs after the cut-off quit
};

TEST_F(StopPostsTest, PostsCutOffByTheQuitAreSentOnceAtTheNextStartAndNeverAgain) {
  ASSERT_TRUE(StepUntil([] { return ZelmarMain::InitComplete(); }));
  BannerLogStatistic::Instance().Log("home", "exact", "VN", 0.05, "net", "max", std::nullopt);
  receiver_.HoldAnswers();
  const auto quitStart = std::chrono::steady_clock::now();
  h().Restart();  // the quit's stop posts the play time and the banner batch; no answer comes
  const auto quitTook = std::chrono::steady_clock::now() - quitStart;
  // Without the bound the quit waits for the answer (a minute); with it, 0.5 s and the saves (whose
  // flushes to disk take long on a loaded machine).
  EXPECT_LT(quitTook, std::chrono::milliseconds(3000));
  receiver_.Stop();  // its late answers go nowhere

  auto file = nlohmann::json::parse(*ZFile("Sdk/Data").Load());
  auto kept = nlohmann::json::parse(file[StopPostStore::StoreKey].get<std::string>());
  ASSERT_EQ(kept.size(), 2u);
  std::string playUuid;
  for (auto& record : kept)
    if (record["kind"] == "log") playUuid = UuidOf(record["envelopes"][0]);
  ASSERT_FALSE(playUuid.empty());

  host_ = &later_;
  Install();  // the next start sends both again
  ASSERT_TRUE(StepUntil([] { return StopPostStore::KeptCount() == 0; }));
  Drain();
  EXPECT_EQ(AcceptedSingles(later_, playUuid), 1);
  EXPECT_EQ(AcceptedBannerRevenues(later_), std::vector<double>{0.05});
  auto saved = nlohmann::json::parse(*ZFile("Sdk/Data").Load());
  EXPECT_EQ(nlohmann::json::parse(saved[StopPostStore::StoreKey].get<std::string>()).size(), 0u);

  // Sent and removed: later starts never send it again (whatever becomes of their own posts).
  for (int run = 0; run < 2; ++run) {
    Restart();
    h().Frames(5);
    Drain();
  }
  EXPECT_EQ(AcceptedSingles(later_, playUuid), 1);
  EXPECT_EQ(AcceptedBannerRevenues(later_), std::vector<double>{0.05});
}

}  // namespace
}  // namespace sdktest
