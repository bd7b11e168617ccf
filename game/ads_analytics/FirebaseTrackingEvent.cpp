// The analytics event facade.
#include "game/ads_analytics/FirebaseTrackingEvent.h"

#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/AppflyerTrackingEvent.h"
#include "game/ads_analytics/FirebaseAnalyticHandle.h"

using engine::sdk::Parameter;

namespace {
// Turns game happenings into named analytics events with a fixed parameter list. The public
// functions end in Send, which drops the event while analytics is not ready and otherwise moves
// the parameters into the SDK call. Level numbers go out as padded text through Pad, so they share
// one format across events. Level start, complete and fail read the stored level, while the ad
// events use the level their caller passes.
std::string Pad(int v) { return FirebaseAnalyticHandle::GetStringByInt(v); }
}  // namespace

// The single gate to the SDK for this class. An event that arrives before readiness is dropped,
// not queued, so callers need no check of their own.
void FirebaseTrackingEvent::Send(const std::string& name, std::vector<Parameter> parameters) {
  if (!FirebaseAnalyticHandle::Ready()) return;
  engine::sdk::Analytics::Instance().LogEvent(name, std::move(parameters));
}

void FirebaseTrackingEvent::LogEvent(const std::string& name) { Send(name, {}); }

void FirebaseTrackingEvent::LogEvent1Param(const std::string& name, const std::string& parameter,
                                           const std::string& value) {
  Send(name, {{parameter, value}});
}

void FirebaseTrackingEvent::LogEvent2Param(const std::string& name, const std::string& p1, const std::string& v1,
                                           const std::string& p2, const std::string& v2) {
  Send(name, {{p1, v1}, {p2, v2}});
}

void FirebaseTrackingEvent::LogWithParameters(const std::string& name, std::vector<Parameter> parameters) {
  Send(name, std::move(parameters));
}

void FirebaseTrackingEvent::LogEarnVirtualCurrency(const std::string& currency, int64_t value,
                                                   const std::string& source) {
  // The amount stays a 64-bit number here, unlike the levels and times that are sent as text.
  Send("earn_virtual_currency", {{"virtual_currency_name", currency}, {"value", value}, {"item_name", source}});
}

void FirebaseTrackingEvent::LogSpendVirtualCurrency(const std::string& currency, int64_t value,
                                                    const std::string& itemName) {
  Send("spend_virtual_currency", {{"virtual_currency_name", currency}, {"value", value}, {"item_name", itemName}});
}

void FirebaseTrackingEvent::LogLevelStart(int currentGold) {
  // The level is padded but the gold is plain decimal text: level 7 with 1500 gold sends "007" and
  // "1500".
  Send("level_start", {{"level", Pad(AdsManager::LEVEL())}, {"current_gold", std::to_string(currentGold)}});
}

void FirebaseTrackingEvent::LogLevelComplete(int timePlayed) {
  // Send has its own check, but the two steps after it do not. Without this return the attribution
  // event would go out and the level would advance although no completion event was logged.
  if (!FirebaseAnalyticHandle::Ready()) return;
  Send("level_complete", {{"level", Pad(AdsManager::LEVEL())}, {"timeplayed", Pad(timePlayed)}});
  AppflyerTrackingEvent::SendCompleteLevel();
  // The level advances last, so the events above describe the level just finished. With LEVEL at 7
  // the event carries "007" and 8 is stored; a second call for the same play would report and skip
  // level 8.
  AdsManager::SetLEVEL(AdsManager::LEVEL() + 1);
}

void FirebaseTrackingEvent::LogLevelFail(int failCount) {
  Send("level_fail", {{"level", Pad(AdsManager::LEVEL())}, {"timeplayed", Pad(failCount)}});
}

void FirebaseTrackingEvent::LogCheckPointEvent(int point) {
  // Point 5 sends "checkpoint_005" and point 20 sends "checkpoint_020"; point 21 sends nothing.
  if (point <= 20) Send("checkpoint_" + Pad(point), {});
}

// Gives the five rewarded-ad events one shape, so a change to the parameters here reaches all of
// them.
void FirebaseTrackingEvent::RewardEvent(const char* name, int level, const std::string& rewardFor) {
  Send(name, {{"level", Pad(level)}, {"rewardFor", rewardFor}});
}

void FirebaseTrackingEvent::ads_reward_load(int level, const std::string& r) {
  RewardEvent("ads_reward_load", level, r);
}
void FirebaseTrackingEvent::ads_reward_click(int level, const std::string& r) {
  RewardEvent("ads_reward_click", level, r);
}
void FirebaseTrackingEvent::ads_reward_show_success(int level, const std::string& r) {
  RewardEvent("ads_reward_show_success", level, r);
}
void FirebaseTrackingEvent::ads_reward_show_fail(int level, const std::string& r) {
  RewardEvent("ads_reward_show_fail", level, r);
}
void FirebaseTrackingEvent::ads_reward_complete(int level, const std::string& r) {
  RewardEvent("ads_reward_complete", level, r);
}
void FirebaseTrackingEvent::ad_inter_load_success(int level) { Send("ad_inter_load_success", {{"level", Pad(level)}}); }
void FirebaseTrackingEvent::ad_inter_load_fail(int level) { Send("ad_inter_load_fail", {{"level", Pad(level)}}); }
void FirebaseTrackingEvent::ad_inter_click(int level) { Send("ad_inter_click", {{"level", Pad(level)}}); }
void FirebaseTrackingEvent::ad_inter_show(int level) { Send("ad_inter_show", {{"level", Pad(level)}}); }
