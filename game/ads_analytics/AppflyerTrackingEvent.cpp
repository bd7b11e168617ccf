// The attribution event facade.
#include "game/ads_analytics/AppflyerTrackingEvent.h"

#include "engine/sdk/Attribution.h"
#include "game/ads_analytics/AdsManager.h"

using engine::sdk::Attribution;

// Sends attribution events under fixed names. Events without parameters pass through
// SendEventApsflyer, while the level and tutorial events call the SDK directly because they carry
// a dictionary, whose values are all turned into text. Only SendCompleteLevel reads game state,
// namely the stored level.
void AppflyerTrackingEvent::SendEventApsflyer(const std::string& name) { Attribution::Instance().SendEvent(name); }
void AppflyerTrackingEvent::SendEventShowInter() { SendEventApsflyer("af_inters_ad_eligible"); }
void AppflyerTrackingEvent::SendEventShowReward() { SendEventApsflyer("af_rewarded_ad_eligible"); }

// Puts the count into the event name itself, so each x is an event of its own; the second event
// has the same name for every x and gives the running total.
void AppflyerTrackingEvent::SendEventInterXTime(int x) {
  SendEventApsflyer("af_inters_displayed_" + std::to_string(x) + "_times");
  SendEventApsflyer("af_inters_show");
}

void AppflyerTrackingEvent::SendEventLoadedInter() { SendEventApsflyer("af_inters_api_called"); }
void AppflyerTrackingEvent::SendEventDisplayInter() { SendEventApsflyer("af_inters_displayed"); }
void AppflyerTrackingEvent::SendEventLoadedReward() { SendEventApsflyer("af_rewarded_api_called"); }
void AppflyerTrackingEvent::SendEventDisplayReward() { SendEventApsflyer("af_rewarded_ad_displayed"); }

// Reports the stored level, so LEVEL must be raised before this call for the event to name the
// level just finished. Level 20 sends both events, level 21 sends neither.
void AppflyerTrackingEvent::SendCompleteLevel() {
  const int level = AdsManager::LEVEL();
  if (level > 20) return;
  SendEventApsflyer("completed_level_" + std::to_string(level));
  SendLevelEventApsflyer(level);
}

void AppflyerTrackingEvent::SendLevelEventApsflyer(int level) {
  Attribution::Instance().SendEvent("af_achieved_level", {{"level", std::to_string(level)}});
}

// A different event from the "af_achieved_level" of SendLevelEventApsflyer: the name is turned
// round, the level key is "af_level", and a score is added.
void AppflyerTrackingEvent::af_level_achieved(int level, int score) {
  Attribution::Instance().SendEvent("af_level_achieved",
                                    {{"af_level", std::to_string(level)}, {"af_score", std::to_string(score)}});
}

void AppflyerTrackingEvent::af_tutorial_completion(bool success, int tutorialId) {
  Attribution::Instance().SendEvent("af_tutorial_completion", {{"af_success", success ? "True" : "False"},
                                                               {"af_tutorial_id", std::to_string(tutorialId)}});
}
