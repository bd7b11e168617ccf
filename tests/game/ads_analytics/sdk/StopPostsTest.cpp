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
  EXPECT_LT(quitTook, std::chrono::milliseconds(1500));  // bound 0.5 s; the rest of a quit is milliseconds
  ASSERT_EQ(receiver_.ReceivedOn(kSingle).size(), 1u);   // both reached the host before the cut
  ASSERT_EQ(receiver_.ReceivedOn(kBatch).size(), 1u);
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
  auto batches = later_.ReceivedOn(kBatch);
  ASSERT_EQ(batches.size(), 1u);
  auto banner = nlohmann::json::parse(
      nlohmann::json::parse(nlohmann::json::parse(batches[0].body)[0].get<std::string>())["data"].get<std::string>());
  EXPECT_DOUBLE_EQ(banner["adRev"].get<double>(), 0.05);
  auto saved = nlohmann::json::parse(*ZFile("Sdk/Data").Load());
  EXPECT_EQ(nlohmann::json::parse(saved[StopPostStore::StoreKey].get<std::string>()).size(), 0u);

  // This run's own stop posts are answered: nothing is kept, nothing is sent a second time.
  Restart();
  h().Frames(5);
  Drain();
  EXPECT_EQ(StopPostStore::KeptCount(), 0u);
  EXPECT_EQ(AcceptedSingles(later_, playUuid), 1);
}

}  // namespace
}  // namespace sdktest
