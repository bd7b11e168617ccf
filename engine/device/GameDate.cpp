/*
 * Turns the date text of a developer setting into the instant the clock is set to. Apply fetches
 * the text, Parse makes a local DateTime of it, and the UTC form of that goes to the clock. An
 * empty, unreadable or out-of-range text makes Apply return false.
 */
#include "engine/device/GameDate.h"

#include <stdexcept>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"

namespace engine {

std::optional<DateTime> GameDate::Parse(std::string_view text) {
  if (auto full = DateTime::TryParseExact(text, {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm"}))
    return DateTime::SpecifyKind(*full, DateTimeKind::Local);
  // A day without a time parses as midnight, and the 12 hours move it to noon.
  if (auto day = DateTime::TryParseExact(text, "yyyy-MM-dd"))
    return DateTime::SpecifyKind(day->AddHours(12), DateTimeKind::Local);
  return std::nullopt;
}

bool GameDate::Apply() {
  const std::string text = Settings::Text(kSetting);
  if (text.empty()) return false;
  std::optional<DateTime> local = Parse(text);
  if (!local) {
    Log::Error("Settings: the game date '{}' is not \"yyyy-MM-dd HH:mm:ss\"; the real date is used", text);
    return false;
  }
  try {
    // Both conversions run before SetFixed is called, so when one of them throws, the clock has
    // not been touched.
    Clock::SetFixed(local->ToUniversalTime().ToTimePoint());
  } catch (const std::out_of_range&) {
    Log::Error("Settings: the game date '{}' is outside the calendar; the real date is used", text);
    return false;
  }
  Log::Info("Settings: the game's clock starts at {}", text);
  return true;
}

}  // namespace engine
