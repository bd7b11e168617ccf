// AppflyerTrackingEvent: the attribution events, each with a text dictionary; never gated.
#pragma once

#include <string>

class AppflyerTrackingEvent {
 public:
  static void SendEventApsflyer(const std::string& name);
  static void SendEventShowInter();        // "af_inters_ad_eligible"
  static void SendEventShowReward();       // "af_rewarded_ad_eligible"
  static void SendEventInterXTime(int x);  // "af_inters_displayed_{x}_times", then "af_inters_show"
  static void SendEventLoadedInter();      // "af_inters_api_called"
  static void SendEventDisplayInter();     // "af_inters_displayed"
  static void SendEventLoadedReward();     // "af_rewarded_api_called"
  static void SendEventDisplayReward();    // "af_rewarded_ad_displayed"
  // While LEVEL <= 20: "completed_level_{LEVEL}", then "af_achieved_level".
  static void SendCompleteLevel();
  static void SendLevelEventApsflyer(int level);
  static void af_level_achieved(int level, int score);
  static void af_tutorial_completion(bool success, int tutorialId);
};
