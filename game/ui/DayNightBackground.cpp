/*
 * Chooses a sprite by comparing the local seconds since midnight with two parsed times. The choice
 * is made only in OnEnable, so an object left enabled across a boundary keeps its picture until it
 * is enabled again.
 */
#include "game/ui/DayNightBackground.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

void DayNightBackground::Fields(engine::FieldVisitor& v) {
  v.Field("_background", _background);
  v.Field("_dayIMG", _dayIMG);
  v.Field("_nightIMG", _nightIMG);
  v.Field("_startDay", _startDay);
  v.Field("_endDay", _endDay);
}

int DayNightBackground::SecondsOfDay(const std::string& time) {
  int h = 0, m = 0, s = 0;
  int n = std::sscanf(time.c_str(), "%d:%d:%d", &h, &m, &s);
  // sscanf returns how many numbers it read: "06:00" gives 2 and leaves s at 0. Hour 24 passes, so
  // "24:00" becomes 86400, an end that no time of day reaches.
  if (n < 2 || h < 0 || h > 24 || m < 0 || m > 59 || s < 0 || s > 59) return -1;
  return h * 3600 + m * 60 + s;
}

bool DayNightBackground::IsDay() const {
  auto local = engine::Clock::LocalNow();
  auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
  int now = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(sinceMidnight).count());
  int start = SecondsOfDay(_startDay);
  int end = SecondsOfDay(_endDay);
  if (start < 0 || end < 0) engine::Log::Warning("DayNightBackground on '{}' has a malformed time of day.", path());
  // "18:30" is 66600, so 18:29:59 is still day and 18:30:00 is night. A start later than the end
  // never gives day.
  return now >= start && now < end;
}

void DayNightBackground::Awake() {
  if (!_background) _background = GetComponent<engine::Image>();
}

void DayNightBackground::OnEnable() {
  if (_background) _background->SetSprite(IsDay() ? _dayIMG : _nightIMG);
}
