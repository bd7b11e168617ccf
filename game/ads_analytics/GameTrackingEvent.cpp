// Per-mode counters and mode events.
#include "game/ads_analytics/GameTrackingEvent.h"

#include <fmt/format.h>

#include "engine/core/RunLocal.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/Analytics.h"
#include "game/ads_analytics/FirebaseAnalyticHandle.h"

using engine::Preferences;

namespace {
// Keeps the mode counters and sends the mode events. Level counters live in the preferences and go
// through Store, which saves on each write; the step and fail counters live in this struct, held
// per run and handed out by reference. The event functions pad their numbers and pass through
// Send, which drops them while analytics is not ready. The counters and the events are
// independent: logging an event changes no counter, so callers update both.
struct Counters {
  int jellyStep = 0, gelatoStep = 0, failSpmk = 0, failPartime = 0, failGamePlay = 0;
};
Counters& counters() { return engine::RunLocal<Counters>(); }

// Saves right after the write so that a counter survives if the game is closed soon after; the
// cost is one save per call.
void Store(const char* key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}

std::string Pad(int v) { return FirebaseAnalyticHandle::GetStringByInt(v); }

void Send(const std::string& name, std::vector<engine::sdk::Parameter> parameters) {
  if (FirebaseAnalyticHandle::Ready()) engine::sdk::Analytics::Instance().LogEvent(name, std::move(parameters));
}
}  // namespace

// A key that was never written reads as 0, and so do the other level counters below.
int GameTrackingEvent::GAME_PLAY_LEVEL() { return Preferences::GetInt("GAME_PLAY_LEVEL", 0); }
void GameTrackingEvent::SetGAME_PLAY_LEVEL(int v) { Store("GAME_PLAY_LEVEL", v); }
int GameTrackingEvent::SPMK_LEVEL() { return Preferences::GetInt("SPMK_LEVEL", 0); }
void GameTrackingEvent::SetSPMK_LEVEL(int v) { Store("SPMK_LEVEL", v); }
int GameTrackingEvent::PARTIME_LEVEL() { return Preferences::GetInt("PARTIME_LEVEL", 0); }
void GameTrackingEvent::SetPARTIME_LEVEL(int v) { Store("PARTIME_LEVEL", v); }
int GameTrackingEvent::PLAY_DECOR_ROOM_LEVEL() { return Preferences::GetInt("PLAY_DECOR_ROOM_LEVEL", 0); }
void GameTrackingEvent::SetPLAY_DECOR_ROOM_LEVEL(int v) { Store("PLAY_DECOR_ROOM_LEVEL", v); }
int GameTrackingEvent::EASTER_EVENT_LEVEL() { return Preferences::GetInt("EASTER_EVENT_LEVEL", 0); }
void GameTrackingEvent::SetEASTER_EVENT_LEVEL(int v) { Store("EASTER_EVENT_LEVEL", v); }
int GameTrackingEvent::MakeGelato::MAKE_GELATO_LEVEL() { return Preferences::GetInt("MAKE_GELATO_LEVEL", 0); }
void GameTrackingEvent::MakeGelato::SetMAKE_GELATO_LEVEL(int v) { Store("MAKE_GELATO_LEVEL", v); }
int GameTrackingEvent::MakeHamburger::MAKE_HAMBURGER_LEVEL() { return Preferences::GetInt("MAKE_HAMBURGER_LEVEL", 0); }
void GameTrackingEvent::MakeHamburger::SetMAKE_HAMBURGER_LEVEL(int v) { Store("MAKE_HAMBURGER_LEVEL", v); }

// Returns a reference into the run's counters, so callers increment or reset the value in place;
// there is no setter.
int& GameTrackingEvent::CountMakeJellyStep() { return counters().jellyStep; }
int& GameTrackingEvent::CountMakeGelatoStep() { return counters().gelatoStep; }
int& GameTrackingEvent::CountFailSpmk() { return counters().failSpmk; }
int& GameTrackingEvent::CountFailPartimeJob() { return counters().failPartime; }
int& GameTrackingEvent::CountFailGamePlay() { return counters().failGamePlay; }

void GameTrackingEvent::LogStep(const std::string& stepName, int level) { Send(stepName, {{"level", Pad(level)}}); }

void GameTrackingEvent::LogModeComplete(const std::string& modeName, int level, int timePlayed) {
  // The mode name serves as both the event name and the "mode" parameter. Level 3 finished in 45
  // sends "003" and "045".
  Send(modeName, {{"mode", modeName}, {"level", Pad(level)}, {"timeplayed", Pad(timePlayed)}});
}

void GameTrackingEvent::LogModeFail(const std::string& modeName, int level, int failCount) {
  // Same shape as the completion event, with the number of failures in place of the time.
  Send(modeName, {{"mode", modeName}, {"level", Pad(level)}, {"failCount", Pad(failCount)}});
}

std::optional<std::string> GameTrackingEvent::MakeHamburger::GetEventStep(DecorType type) {
  int n = 0;
  // The numbers are the step codes reported to analytics, not the enum values, so reordering the
  // enum must not change them. They run from 2 to 9 without repeats: Hamburger_CrustDown gives
  // "hamburger_done_step_2" and Hamburger_CrustUp gives "hamburger_done_step_9".
  switch (type) {
    case DecorType::Hamburger_Cheese: n = 5; break;
    case DecorType::Hamburger_CrustDown: n = 2; break;
    case DecorType::Hamburger_CrustUp: n = 9; break;
    case DecorType::Hamburger_Meat: n = 4; break;
    case DecorType::Hamburger_Sauce: n = 7; break;
    case DecorType::Hamburger_Topping: n = 8; break;
    case DecorType::Hamburger_Vegetable1: n = 3; break;
    case DecorType::Hamburger_Vegetable2: n = 6; break;
    // Leaving here means the initial 0 is never formatted into a step name.
    default: return std::nullopt;
  }
  return fmt::format("hamburger_done_step_{0}", n);
}
