// The seasonal calendar: windows by year, priority order, countdown texts, the registry.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/testing/Harness.h"
#include "engine/text/DateTime.h"
#include "game/core/EventDateTimeUtils.h"
#include "game/core/HolidayEventManager.h"

namespace {

using std::chrono::seconds;

// A harness whose local clock (UTC+7) reads the given local time.
engine::testing::HarnessOptions At(int year, int month, int day, int h = 12, int m = 0, int s = 0) {
  engine::testing::HarnessOptions o;
  o.utcOffsetSeconds = 7 * 3600;
  // Marked as UTC so that the conversion applies no offset of its own; the seven hours are then
  // taken off by hand. Local 12:00 becomes 05:00 UTC, which the harness shows as 12:00 again.
  engine::DateTime local(year, month, day, h, m, s, engine::DateTimeKind::Utc);
  o.now = local.ToTimePoint() - seconds(o.utcOffsetSeconds);
  return o;
}

HolidayEventCalendarSO Calendar(std::vector<EventDateTime> events) {
  HolidayEventCalendarSO so;
  so.Events = std::move(events);
  return so;
}

// "yyyy" stands for the current year, so the window returns every year. Valentine's week lies
// wholly inside the Easter window below, which gives the tests their overlap.
const EventDateTime kValentine{HolidayEventType::Valentine, "10/02/yyyy 00:00:00", "16/02/yyyy 23:59:59"};
const EventDateTime kEaster{HolidayEventType::Easter, "01/02/yyyy 00:00:00", "30/04/yyyy 23:59:59"};

HolidayEventType CurrentAt(engine::testing::HarnessOptions when, HolidayEventCalendarSO& cal) {
  // The harness lives only for this call, so each query runs under its own clock, and the manager
  // is pointed at the calendar again each time.
  engine::testing::Harness h(when);
  auto* m = HolidayEventManager::Instance();
  m->_holidayEventCalendarSo = &cal;
  return m->GetCurrentEvent();
}

TEST(Calendar, ListOrderDecidesBetweenOverlappingWindows) {
  auto cal = Calendar({kValentine, kEaster});
  // 12 February falls in both windows, so the first entry wins; 20 February falls only in
  // Easter's.
  EXPECT_EQ(CurrentAt(At(2027, 2, 12), cal), HolidayEventType::Valentine);
  EXPECT_EQ(CurrentAt(At(2027, 2, 20), cal), HolidayEventType::Easter);
  auto swapped = Calendar({kEaster, kValentine});
  EXPECT_EQ(CurrentAt(At(2027, 2, 12), swapped), HolidayEventType::Easter);
  EXPECT_EQ(CurrentAt(At(2027, 6, 1), swapped), HolidayEventType::None);
}

TEST(Calendar, BoundsIncludedAndYearRules) {
  auto cal = Calendar({kValentine});
  EXPECT_EQ(CurrentAt(At(2027, 2, 10, 0, 0, 0), cal), HolidayEventType::Valentine);
  EXPECT_EQ(CurrentAt(At(2027, 2, 16, 23, 59, 59), cal), HolidayEventType::Valentine);
  // One second past the end is already outside, while 23:59:59 itself still counts.
  EXPECT_EQ(CurrentAt(At(2027, 2, 17, 0, 0, 0), cal), HolidayEventType::None);
  // Both ends take the same year, so in 2027 the window would run from 20/12/2027 back to
  // 05/01/2027 and contains no date, neither in December nor in January.
  auto newYear = Calendar({{HolidayEventType::Noel, "20/12/yyyy 00:00:00", "05/01/yyyy 23:59:59"}});
  EXPECT_EQ(CurrentAt(At(2027, 12, 25), newYear), HolidayEventType::None);
  EXPECT_EQ(CurrentAt(At(2027, 1, 2), newYear), HolidayEventType::None);
  // A year written out is kept as it is, so the event does not come back in 2028.
  auto fixed = Calendar({{HolidayEventType::Summer, "01/06/2027 00:00:00", "30/06/2027 23:59:59"}});
  EXPECT_EQ(CurrentAt(At(2027, 6, 10), fixed), HolidayEventType::Summer);
  EXPECT_EQ(CurrentAt(At(2028, 6, 10), fixed), HolidayEventType::None);
}

TEST(Calendar, DateTestsAndCountdownTexts) {
  engine::testing::Harness h(At(2027, 3, 1, 10, 0, 0));
  EXPECT_TRUE(EventDateTimeUtils::IsNowInTime("01/03/yyyy 10:00:00", "01/03/yyyy 10:00:00"));
  // A text without the two-digit fields and the time does not parse; the answer is then false plus
  // a logged error, not an exception.
  EXPECT_FALSE(EventDateTimeUtils::IsNowInTime("1/3/yyyy", "01/03/yyyy 10:00:00"));
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error,
                               "[TimeUtils] Failed to parse start or end time. Check format: dd/MM/yyyy HH:mm:ss"));
  // Text that cannot be parsed yields MinValue, which callers can test for.
  EXPECT_EQ(EventDateTimeUtils::ConvertStringToDateTime("garbage"), engine::DateTime::MinValue());
  engine::DateTime now = engine::DateTime::Now();
  struct Case {
    // The arguments are days, hours, minutes and seconds. The text starts at the largest unit in
    // use and keeps zeros below it, as in "2d 0h 5m". Seconds are dropped, so 30 s left reads "0m
    // left" and only a time already past reads "Expired".
    engine::TimeSpan ahead;
    const char* text;
  } cases[] = {{engine::TimeSpan(2, 0, 5, 0), "2d 0h 5m left"},
               {engine::TimeSpan(0, 3, 7, 0), "3h 7m left"},
               {engine::TimeSpan(0, 0, 42, 0), "42m left"},
               {engine::TimeSpan(0, 0, 0, 30), "0m left"},
               {engine::TimeSpan::FromMinutes(-1), "Expired"}};
  for (const auto& c : cases) EXPECT_EQ(EventDateTimeUtils::FormatTimeLeft(now + c.ahead), c.text);
  // The fraction is cut off, not rounded: 75.9 becomes 75 s, or 1m 15s. There is no hour unit, so
  // 3600 s stays 60m.
  EXPECT_EQ(EventDateTimeUtils::FormatMMss(75.9f), "1m 15s");
  EXPECT_EQ(EventDateTimeUtils::FormatMMss(59.0f), "59s");
  EXPECT_EQ(EventDateTimeUtils::FormatMMss(3600.0f), "60m 0s");
  // This window closed on 2 January, before the harness date of 1 March; the remaining time stops
  // at zero and does not go negative.
  EventDateTime past{HolidayEventType::Easter, "01/01/yyyy 00:00:00", "02/01/yyyy 00:00:00"};
  EXPECT_EQ(past.GetRemainingTime(), engine::TimeSpan::Zero());
  EventDateTime later{HolidayEventType::Easter, "01/01/yyyy 00:00:00", "01/03/yyyy 11:00:00"};
  EXPECT_EQ(later.GetRemainingTime(), engine::TimeSpan::FromHours(1));
}

// A minimal controller for the registry; two instances report the same event type, which is what
// makes them clash.
struct EasterCtrl : engine::Script, IHolidayEvent {
  bool IsTimeEvent() override { return true; }
  HolidayEventType GetHolidayEventType() override { return HolidayEventType::Easter; }
  EventDateTime GetEventDateTime() override { return {}; }
};

TEST(Calendar, RegistryKeepsTheFirstControllerOfAType) {
  engine::testing::Harness h;
  auto* m = HolidayEventManager::Instance();
  EXPECT_EQ(m->GetEvent<EasterCtrl>(), nullptr);
  auto* first = engine::GameObject::Create("E1")->AddComponent<EasterCtrl>();
  auto* second = engine::GameObject::Create("E2")->AddComponent<EasterCtrl>();
  m->RegisterHolidayEvent(first);
  // The duplicate is refused with an exception, and the entry made first stays in place.
  EXPECT_THROW(m->RegisterHolidayEvent(second), std::invalid_argument);
  EXPECT_EQ(m->GetEvent<EasterCtrl>(), first);
}

}  // namespace
