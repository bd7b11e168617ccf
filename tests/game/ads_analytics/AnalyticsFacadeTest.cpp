// Analytics and attribution facades, the play timer and per-mode counters: exact names,
// parameter order and types, padding, readiness.
#include "AdsTestSupport.h"

#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/AppflyerTrackingEvent.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTimer.h"

namespace {

using adstest::AnalyticsEvents;
using adstest::AttributionEvents;
using adstest::LastParameters;
using Json = nlohmann::ordered_json;

// Adds no state of its own to AdsFixture. Tests that expect gated analytics events call
// MakeAnalyticsReady first, then read what the facades sent from the call logs. The level in
// AdsManager is shared by these calls, and the tests rely on it being 0 at their start.
class Analytics : public adstest::AdsFixture {};

TEST_F(Analytics, LevelTextPadding) {
  // Short numbers are padded to three digits, so 7 gives "007", and four-digit numbers pass
  // unchanged. Larger ones are capped: 12345 gives "9999".
  const std::pair<int, const char*> cases[] = {{0, "000"},     {7, "007"},     {9, "009"},     {10, "010"},
                                               {42, "042"},    {99, "099"},    {100, "100"},   {999, "999"},
                                               {1000, "1000"}, {1234, "1234"}, {9999, "9999"}, {12345, "9999"}};
  for (auto [value, text] : cases) EXPECT_EQ(FirebaseAnalyticHandle::GetStringByInt(value), text) << value;
}

TEST_F(Analytics, NothingBeforeReadinessNotEvenTheLevelRaise) {
  FirebaseTrackingEvent::LogLevelComplete(12);
  FirebaseTrackingEvent::LogEvent("UI_click_decor");
  FirebaseTrackingEvent::ads_reward_load(0, "X2Coin");
  EXPECT_TRUE(AnalyticsEvents().empty());
  EXPECT_TRUE(AttributionEvents().empty());
  // The level is raised behind the same readiness check as the event, so a completion reported too
  // early is not counted either.
  EXPECT_EQ(AdsManager::LEVEL(), 0);

  // A failed dependency check leaves analytics off for the run.
  auto* handle = engine::GameObject::Create("Analytics")->AddComponent<FirebaseAnalyticHandle>();
  handle->InitSdkFirebase(engine::sdk::DependencyStatus::UnavailableMissing);
  FirebaseTrackingEvent::LogLevelComplete(12);
  EXPECT_EQ(AdsManager::LEVEL(), 0);
  EXPECT_TRUE(AnalyticsEvents().empty());
  // Attribution events are never gated.
  AppflyerTrackingEvent::SendEventInterXTime(3);
  // The list must match exactly, so it also proves that none of the gated calls above reached
  // attribution. The count of 3 is written into the first event's name.
  EXPECT_EQ(AttributionEvents(), (std::vector<std::string>{"af_inters_displayed_3_times", "af_inters_show"}));
}

TEST_F(Analytics, LevelCompleteOrderAndCounter) {
  MakeAnalyticsReady();
  FirebaseTrackingEvent::LogLevelComplete(65);
  // The event carries the level as it was before the raise, 0 as "000", and the 65 as "065".
  // Comparing whole JSON arrays checks the parameter order as well as the values.
  EXPECT_EQ(LastParameters("level_complete"),
            Json::parse(R"([{"name":"level","value":"000"},{"name":"timeplayed","value":"065"}])"));
  EXPECT_EQ(AttributionEvents(), (std::vector<std::string>{"completed_level_0", "af_achieved_level"}));
  // Attribution gets the level as unpadded text, "0" where analytics gets "000".
  EXPECT_EQ(engine::sdk::CallLog::Of("attribution").back().args["values"], Json::parse(R"([["level","0"]])"));
  EXPECT_EQ(AdsManager::LEVEL(), 1);
  EXPECT_EQ(engine::Preferences::GetInt("LEVEL_GAME_CHAMPION"), 1);

  // "level_fail" after it carries the raised level; the fail count goes under "timeplayed".
  FirebaseTrackingEvent::LogLevelFail(3);
  EXPECT_EQ(LastParameters("level_fail"),
            Json::parse(R"([{"name":"level","value":"001"},{"name":"timeplayed","value":"003"}])"));

  // At 20 the attribution events still go; at 21 they stop while the counter keeps rising.
  AdsManager::SetLEVEL(20);
  // Without this the level 0 events from above would still be in the list compared below.
  engine::sdk::CallLog::Clear();
  FirebaseTrackingEvent::LogLevelComplete(1);
  // The first call runs at level 20, sends both events and raises the level to 21. This second one
  // sends neither but still raises it to 22.
  FirebaseTrackingEvent::LogLevelComplete(1);
  EXPECT_EQ(AttributionEvents(), (std::vector<std::string>{"completed_level_20", "af_achieved_level"}));
  EXPECT_EQ(AdsManager::LEVEL(), 22);
}

TEST_F(Analytics, ParameterTypesAndCheckpoints) {
  MakeAnalyticsReady();
  // Five billion does not fit in 32 bits, so narrowing the amount anywhere on the way would change
  // the value read back.
  FirebaseTrackingEvent::LogEarnVirtualCurrency("coin", 5000000000LL, "live-gameplay");
  const Json earn = LastParameters("earn_virtual_currency");
  ASSERT_EQ(earn.size(), 3u);
  EXPECT_EQ(earn[0], Json::parse(R"({"name":"virtual_currency_name","value":"coin"})"));
  EXPECT_TRUE(earn[1]["value"].is_number_integer());
  EXPECT_EQ(earn[1]["value"].get<int64_t>(), 5000000000LL);
  EXPECT_EQ(earn[2], Json::parse(R"({"name":"item_name","value":"live-gameplay"})"));

  FirebaseTrackingEvent::LogLevelStart(1500);
  // Level is padded to three digits, while the gold amount is sent as plain text.
  EXPECT_EQ(LastParameters("level_start"),
            Json::parse(R"([{"name":"level","value":"000"},{"name":"current_gold","value":"1500"}])"));
  FirebaseTrackingEvent::LogEvent1Param("UI_click_starlive", "", "");
  // An empty name and value still produce one parameter; they are not dropped.
  EXPECT_EQ(LastParameters("UI_click_starlive"), Json::parse(R"([{"name":"","value":""}])"));
  FirebaseTrackingEvent::ads_reward_complete(12, "X2Coin");
  // The level here is the argument 12, not the stored level, which is still 0 in this test.
  EXPECT_EQ(LastParameters("ads_reward_complete"),
            Json::parse(R"([{"name":"level","value":"012"},{"name":"rewardFor","value":"X2Coin"}])"));

  engine::sdk::CallLog::Clear();
  FirebaseTrackingEvent::LogCheckPointEvent(5);
  FirebaseTrackingEvent::LogCheckPointEvent(20);
  FirebaseTrackingEvent::LogCheckPointEvent(21);
  // Checkpoints are logged up to and including 20, with the number padded in the event name; 21
  // sends nothing.
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"checkpoint_005", "checkpoint_020"}));
}

TEST_F(Analytics, GameTimerCountsScaledTimeWhileRunning) {
  GameTimer* t = GameTimer::Instance();
  t->StartTimer();
  h.Frames(60, 0.05f);  // 3 s
  engine::Time::SetTimeScale(0.0f);
  h.Frames(60, 0.05f);  // frozen
  engine::Time::SetTimeScale(1.0f);
  t->StopTimer();
  // These 3 s run at normal speed after the stop, so they would show up in ElapsedTime if the
  // timer still counted.
  h.Frames(60, 0.05f);
  EXPECT_NEAR(t->ElapsedTime, 3.0f, 1e-3f);
  EXPECT_FALSE(t->enabled());
  t->StartTimer();
  // Starting again clears the old 3 s at once, before a frame has run.
  EXPECT_EQ(t->ElapsedTime, 0.0f);
  h.Frames(20, 0.05f);
  EXPECT_NEAR(t->ElapsedTime, 1.0f, 1e-3f);
}

}  // namespace
