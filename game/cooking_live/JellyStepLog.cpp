/*
 * Sends step analytics: Log reports the numbered step and then calls Track for the step code.
 */
#include "game/cooking_live/JellyStepLog.h"

#include <fmt/format.h>

#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTrackingEvent.h"

void JellyStepLog::Log(const std::string& code) {
  // Taken by reference, so the increment lasts: at 3 it logs "jelly_done_step_3" and leaves 4.
  int& counter = GameTrackingEvent::CountMakeJellyStep();
  GameTrackingEvent::LogStep(fmt::format("jelly_done_step_{0}", counter), counter);
  counter += 1;
  Track(code);
}

void JellyStepLog::Track(const std::string& code) {
  FirebaseTrackingEvent::LogEvent2Param("jelly_track", "jelly_level",
                                        std::to_string(GameTrackingEvent::GAME_PLAY_LEVEL()), "jelly_step", code);
}
