// FirebaseTrackingEvent: the analytics events of every subsystem, with fixed names, parameter
// order and types. Every operation does nothing until analytics is ready.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdk/Analytics.h"

// Static entry points that build a parameter list and pass it to the private Send, which holds the
// readiness check. The class keeps no data of its own. LogLevelComplete is the one function that
// also changes stored state, so it must be called once per finished level.
class FirebaseTrackingEvent {
 public:
  static void LogEvent(const std::string& name);
  static void LogEvent1Param(const std::string& name, const std::string& parameter, const std::string& value);
  static void LogEvent2Param(const std::string& name, const std::string& p1, const std::string& v1,
                             const std::string& p2, const std::string& v2);
  // For events with more than two parameters or with non-text values; the list is taken by value
  // and moved on to the SDK.
  static void LogWithParameters(const std::string& name, std::vector<engine::sdk::Parameter> parameters);
  static void LogEarnVirtualCurrency(const std::string& currency, int64_t value, const std::string& source);
  static void LogSpendVirtualCurrency(const std::string& currency, int64_t value, const std::string& itemName);
  // The level is not a parameter because it is read from AdsManager at the time of the call.
  static void LogLevelStart(int currentGold);
  // "level_complete", the attribution level events, then LEVEL += 1.
  static void LogLevelComplete(int timePlayed);
  static void LogLevelFail(int failCount);
  static void LogCheckPointEvent(int point);  // only points <= 20

  // The ad events take the level from the caller and do not read the stored one.
  static void ads_reward_load(int level, const std::string& rewardFor);
  static void ads_reward_click(int level, const std::string& rewardFor);
  static void ads_reward_show_success(int level, const std::string& rewardFor);
  static void ads_reward_show_fail(int level, const std::string& rewardFor);
  static void ads_reward_complete(int level, const std::string& rewardFor);
  static void ad_inter_load_success(int level);
  static void ad_inter_load_fail(int level);
  static void ad_inter_click(int level);
  static void ad_inter_show(int level);

 private:
  static void Send(const std::string& name, std::vector<engine::sdk::Parameter> parameters);
  static void RewardEvent(const char* name, int level, const std::string& rewardFor);
};
