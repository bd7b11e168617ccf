// The log JSON (member order, key marks, enums as ints, attribution fields) and the counters the
// logs keep while being built.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>

#include "SdkTestSupport.h"
#include "game/ads_analytics/sdk/DataWrapper.h"
#include "game/ads_analytics/sdk/LogSendService.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZLogKinds.h"
#include "game/ads_analytics/sdk/ZPlayerInfoRepo.h"

namespace sdktest {
namespace {

using namespace Zelmar::ZelmarAnalytics;
using ojson = nlohmann::ordered_json;

// The members shared by the log kinds, in the exact order in which they must follow a kind's own
// ones. Whole key lists are compared below, so a common field that is added, dropped, moved or
// given other trailing dollar marks fails for every kind until this list matches.
const std::vector<std::string> kCommon = {"uuid",
                                          "appVersion$",
                                          "abTestingValue$",
                                          "abTestingVariable$",
                                          "accountId$$",
                                          "installVersion$",
                                          "installDay$",
                                          "retentionDay$",
                                          "deviceId",
                                          "gameId",
                                          "gameName",
                                          "platform",
                                          "level",
                                          "sdkVersion",
                                          "clientCreateDate",
                                          "adCount",
                                          "apiId",
                                          "advertisingId",
                                          "idFv",
                                          "deviceOs",
                                          "deviceName",
                                          "deviceModel",
                                          "screenWidth",
                                          "screenHeight",
                                          "screenDpi",
                                          "deviceGpu",
                                          "deviceCpu",
                                          "language",
                                          "appsflyerId",
                                          "appsflyerAdgroupID",
                                          "appsflyerOrigCost",
                                          "appsflyerAfCostCurrency",
                                          "appsflyerIsFirstLaunch",
                                          "appsflyerCampaignID",
                                          "appsflyerAfCid",
                                          "appsflyerMediaSource",
                                          "appsflyerAdvertisingID",
                                          "appsflyerAfStatus",
                                          "appsflyerCostCentsUsd",
                                          "appsflyerAfCostValue",
                                          "appsflyerAfCostModel",
                                          "appsflyerAfAD",
                                          "appsflyerIsRetargeting",
                                          "appsflyerAdgroup",
                                          "adjustID",
                                          "adjustTrackerToken",
                                          "adjustNetwork",
                                          "adjustCampaign",
                                          "adjustAdGroup",
                                          "adjustCreative",
                                          "adjustCostType",
                                          "adjustCostAmount",
                                          "adjustCostCurrency"};

// ordered_json iterates in insertion order, so this gives the members as they were written. A
// plain nlohmann::json sorts its keys, and its list would say nothing about order.
std::vector<std::string> Keys(const ojson& j) {
  std::vector<std::string> keys;
  for (auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}

// SdkFixture deletes a test's data directory at its end, so stored counters begin at zero in the
// next test; the expected 1 for a first session or ad rests on that.
class LogModelTest : public SdkFixture {};

TEST_F(LogModelTest, EveryKindWritesItsFieldsThenTheCommonThenTheAttributionFields) {
  struct Case {
    std::string name;
    std::function<ojson()> build;
    ojson own;  // the kind's own members, in order, with their values
  };
  // Level -3, amount -5, priority -2 and revenue -1.0 are all written as 0, while 12.9 and 61.5
  // lose their fraction and become 12 and 61. The level log's failCount and playCount stay 0
  // because it is only built here; they are filled in by Send.
  const std::vector<Case> cases = {
      {"level", [] { return ZLevelLog(-3, "hard", LevelStatus::Skip, 12.9, 2).ToJson(); },
       ojson::parse(R"({"currentLevel$":0,"difficulty$":"hard","status$":4,"duration":12,"wave":2,
                        "failCount":0,"playCount":0})")},
      {"resource", [] { return ZResourceLog(FlowType::Sink, "gem", "coin", "shop_1", -5, 3).ToJson(); },
       ojson::parse(R"({"flowType$":1,"itemType$":"gem","currency$":"coin","itemId":"shop_1","amount":0,
                        "currentLevel":3})")},
      {"session", [] { return ZSessionLog("jelly", 61.5, 2).ToJson(); },
       ojson::parse(R"({"gameMode$":"jelly","sessionId":1,"sessionTime":61,"currentLevel":2,"modeTotalTime":61})")},
      {"funnel", [] { return ZFunnelLog("tutorial", "open", 0, 1).ToJson(); },
       ojson::parse(R"({"funnelName$":"tutorial","funnelDay$":"2026-01-15","priority$":0,"action":"open",
                        "currentLevel":1})")},
      {"property", [] { return ZPropertyLog("skin", "red", -2, 4).ToJson(); },
       ojson::parse(R"({"pName$":"skin","pValue$":"red","priority":0,"currentLevel":4})")},
      {"retention", [] { return ZRetentionLog(3, "2026-01-12").ToJson(); },
       ojson::parse(R"({"day":3,"localDate":"2026-01-12"})")},
      {"ad", [] { return ZAdLog(AdType::Reward, "shop", 5, "exact", "VN", -1.0, "net", "max", 0.25).ToJson(); },
       ojson::parse(R"({"type$":2,"adWhere$":"shop","currentLevel":5,"adPrecision":"exact","adCountry":"VN",
                        "adNetwork":"net","adMediation":"max","adRev":0.0,"typeCount":1,"adLtv":0.25})")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ojson j = c.build();
    std::vector<std::string> expected = Keys(c.own);
    expected.insert(expected.end(), kCommon.begin(), kCommon.end());
    EXPECT_EQ(Keys(j), expected);
    for (auto& [k, v] : c.own.items()) EXPECT_EQ(j[k], v) << k;
    EXPECT_FALSE(j.contains("Event"));
    EXPECT_FALSE(j.contains("CreatedTime"));
    EXPECT_EQ(j["uuid"].get<std::string>().size(), 36u);
    EXPECT_EQ(j["appVersion$"], "1.0.4");
    // The values come from TestFacts: the account id is the Android id, and the identifier
    // com.Quimbel.Test and the CPU name X86_64 come out in lower case.
    EXPECT_EQ(j["accountId$$"], "android-1234");
    EXPECT_EQ(j["installDay$"], "2026-01-15");
    EXPECT_EQ(j["gameId"], "com.quimbel.test");
    EXPECT_EQ(j["platform"], "android");
    EXPECT_EQ(j["sdkVersion"], "2.3.0");
    // This is 2026-01-15 10:00 UTC in milliseconds, the same day as installDay$. It can match
    // exactly because the test reads the harness's game time, not the wall clock.
    EXPECT_EQ(j["clientCreateDate"], 1768471200000LL);
    EXPECT_EQ(j["screenDpi"], 440.0);
    EXPECT_EQ(j["deviceCpu"], "x86_64");
    EXPECT_EQ(j["advertisingId"], "ad-id-5678");
    // Fields without a value are still written, as null, so the key list stays complete; the two
    // flags are false instead.
    EXPECT_TRUE(j["idFv"].is_null());
    EXPECT_TRUE(j["appsflyerId"].is_null());
    EXPECT_TRUE(j["adjustCostCurrency"].is_null());
    EXPECT_EQ(j["appsflyerIsFirstLaunch"], false);
    EXPECT_EQ(j["appsflyerIsRetargeting"], false);
  }
}

TEST_F(LogModelTest, EnvelopeMembersComeInOrderAndRebuildKeepsSavedFacts) {
  ZResourceLog log(FlowType::Source, "coin", "coin", "reward", 10, 1);
  DataWrapper envelope(log);
  ojson j = envelope.ToJson();
  EXPECT_EQ(Keys(j), (std::vector<std::string>{"clientSendTime", "event", "packageName", "platform", "data", "URL"}));
  EXPECT_EQ(j["event"], "z_sdk_resource_data");
  EXPECT_EQ(j["URL"], receiver_.url() + "/event-log-v2");
  EXPECT_EQ(j["data"], log.ToText());

  // Both values are changed to ones this run would not produce, which tells a restored member from
  // one worked out afresh: packageName must keep the saved text, while URL must follow the current
  // host.
  j["packageName"] = "com.saved";
  j["URL"] = "http://evil.example/event-log-v2";
  auto rebuilt = DataWrapper::FromJson(j);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->packageName, "com.saved");
  // The envelope has no uuid member of its own, as the key list above shows, so this value has to
  // be recovered from the log text in data.
  EXPECT_EQ(rebuilt->uuid, log.uuid);
  EXPECT_EQ(rebuilt->URL(), receiver_.url() + "/event-log-v2");  // never read back
}

TEST_F(LogModelTest, AQueuedLogKeepsItsUuidAndTheTextItHadWhenSent) {
  ZResourceLog log(FlowType::Sink, "coin", "coin", "cake", 40, 2);
  const std::string text = log.ToText();
  log.Send();
  log.amount = 999;  // later changes to the log object are not in what was queued
  // The newest log is at the back, and no frame runs after Send, so this is the log just sent,
  // whatever was queued before it.
  auto envelope = LogSendService::Instance().Pending().back();
  EXPECT_EQ(envelope->uuid, *log.uuid);
  EXPECT_EQ(envelope->Data(), text);
  EXPECT_EQ(nlohmann::json::parse(envelope->ToText())["data"], text);
}

TEST(SdkGuidTest, VersionFourTextsDistinctAcrossThreads) {
  // The third group must start with 4, the version, and the fourth with 8, 9, a or b, the variant
  // of a random UUID; upper-case digits do not match.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::vector<std::vector<std::string>> made(4);
  std::vector<std::thread> threads;
  // Each thread appends to its own list, so no lock is needed. The outer vector already has its
  // full size, because growing it would move the lists the threads refer to.
  for (auto& list : made)
    threads.emplace_back([&list] {
      for (int i = 0; i < 2000; ++i) list.push_back(Zelmar::ZelmarCore::NewGuid());
    });
  for (auto& t : threads) t.join();
  std::set<std::string> all;
  for (auto& list : made)
    for (auto& id : list) {
      EXPECT_TRUE(std::regex_match(id, form)) << id;
      all.insert(id);
    }
  EXPECT_EQ(all.size(), 8000u);  // no thread repeats another's sequence
}

TEST_F(LogModelTest, ApiIdRunsPerClassAcrossRuns) {
  // The number is taken when a log is constructed, without Send: level logs get 0 and then 1,
  // while the resource log begins its own sequence at 0.
  EXPECT_EQ(ZLevelLog(1, "n", LevelStatus::Fail, 0, 0).apiId, 0);
  EXPECT_EQ(ZLevelLog(1, "n", LevelStatus::Fail, 0, 0).apiId, 1);
  EXPECT_EQ(ZResourceLog(FlowType::Source, "a", "b", "c", 1, 0).apiId, 0);
  Restart();
  // The count goes on at 2 after a quit and a new start, so it has to be kept in the saved data
  // and not just in memory.
  EXPECT_EQ(ZLevelLog(1, "n", LevelStatus::Fail, 0, 0).apiId, 2);
}

TEST_F(LogModelTest, LevelSendCorrectsReplaysAndCountsPerLevelAndDifficulty) {
  struct Step {
    int level;
    std::string difficulty;
    LevelStatus sent;
    LevelStatus expected;
    int failCount, playCount, maxLevel;
  };
  // The rows build on one another, so their order matters. On level 4 easy, a pass after an
  // earlier pass becomes ReplayPass and a later failure ReplayFail, while the counters rise to 2
  // failures in 4 plays. Hard has its own history and starts with a plain Fail at 1 and 1. The
  // maximum level becomes 4 with the first pass, not with the failure before it, and passing level
  // 2 does not lower it.
  const std::vector<Step> steps = {
      {4, "easy", LevelStatus::Fail, LevelStatus::Fail, 1, 1, 0},
      {4, "easy", LevelStatus::Pass, LevelStatus::Pass, 1, 2, 4},
      {4, "easy", LevelStatus::Pass, LevelStatus::ReplayPass, 1, 3, 4},
      {4, "easy", LevelStatus::Fail, LevelStatus::ReplayFail, 2, 4, 4},
      {4, "hard", LevelStatus::Fail, LevelStatus::Fail, 1, 1, 4},
      {2, "easy", LevelStatus::Pass, LevelStatus::Pass, 0, 1, 4},
  };
  for (const auto& s : steps) {
    ZLevelLog log(s.level, s.difficulty, s.sent, 1, 0);
    // Send writes the corrected status and the counters into the log itself, so they can be
    // checked only afterwards.
    log.Send();
    EXPECT_EQ(log.status, s.expected) << s.level << s.difficulty;
    EXPECT_EQ(log.failCount, s.failCount);
    EXPECT_EQ(log.playCount, s.playCount);
    EXPECT_EQ(log.level, s.maxLevel);
  }
}

TEST_F(LogModelTest, AdLogsCountEveryLogAndSessionTotalsAddUp) {
  EXPECT_EQ(ZAdLog(AdType::Interstitial, "a", 0).typeCount, 1);
  ZAdLog second(AdType::Interstitial, "a", 0);
  EXPECT_EQ(second.typeCount, 2);
  EXPECT_EQ(second.adCount, 2);  // one stored before it, plus this one
  // Constructing an ad log already counts it, without Send. Here adCount stays at 2: a banner log
  // reports the total but does not add itself to it.
  EXPECT_EQ(ZAdLog(AdType::Banner, "b", 0).adCount, 2);
  EXPECT_EQ(ZSessionLog("m", 10, 0).modeTotalTime, 10);
  // A negative time is not clamped to 0 in the total, unlike a negative level or amount in its
  // log: 10 and then -4 leave 6.
  EXPECT_EQ(ZSessionLog("m", -4, 0).modeTotalTime, 6);
  // A plain cast of infinity to int is undefined in C++, so this fixes the one result the
  // conversion must give.
  EXPECT_EQ(ZSessionLog("m", std::numeric_limits<double>::infinity(), 0).sessionTime, std::numeric_limits<int>::min());
}

TEST_F(LogModelTest, FunnelStepsOutOfOrderOrRepeatedWriteTheErrors) {
  // The constructor does the checks, so an unnamed log is enough. Priority 2 with no earlier step
  // joined gives the order error, and the same log again gives the repeat error. The name's
  // leading space is kept, hence the two spaces in each message.
  ZFunnelLog(" f", "a", 2, 0);
  EXPECT_TRUE(h().log().Contains(engine::LogLevel::Error,
                                 "Dwh Log invalid logic : Funnel  f not created in order in this device instance"));
  ZFunnelLog(" f", "a", 2, 0);
  EXPECT_TRUE(h().log().Contains(engine::LogLevel::Error,
                                 "Dwh Log invalid logic : This device already joined the funnel  f of the priority 2"));
}

}  // namespace
}  // namespace sdktest
