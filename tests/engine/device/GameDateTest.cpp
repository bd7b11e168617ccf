// The developer's game date: "/debug/gameDate" of <data>/settings.json starts the clock at a
// local date and time; absent, empty or unreadable, the clock is left alone.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/device/GameDate.h"
#include "engine/device/Settings.h"
#include "engine/testing/Harness.h"
#include "engine/text/DateTime.h"

namespace {

TEST(GameDate, TheSettingStartsTheClockAtItsLocalTime) {
  struct Case {
    const char* setting;                // null: no setting at all
    std::optional<int64_t> utcSeconds;  // the clock afterwards; none: unchanged
  };
  const Case cases[] = {
      {"2027-02-10 09:30:00", 1802226600},                              // 09:30 at UTC+7 is 02:30 UTC
      {"2027-02-10 09:30", 1802226600},    {"2027-04-05", 1806901200},  // noon local
      {"10/02/2027", std::nullopt},        {"", std::nullopt},         {nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "(absent)");
    engine::testing::HarnessOptions options;
    options.utcOffsetSeconds = 7 * 3600;
    engine::testing::Harness harness(options);
    if (c.setting)
      std::ofstream(harness.dataDir() / "settings.json") << R"({"debug": {"gameDate": ")" << c.setting << "\"}}";
    engine::Settings::Reload();
    const engine::Clock::TimePoint before = engine::Clock::UtcNow();
    EXPECT_EQ(engine::GameDate::Apply(), c.utcSeconds.has_value());
    if (c.utcSeconds) {
      EXPECT_EQ(engine::DateTime::UtcNow().ToUnixSeconds(), *c.utcSeconds);
      harness.Seconds(2.0f);  // the clock runs on with the frames
      EXPECT_EQ(engine::DateTime::UtcNow().ToUnixSeconds(), *c.utcSeconds + 2);
    } else {
      EXPECT_EQ(engine::Clock::UtcNow(), before);
    }
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), c.setting && *c.setting && !c.utcSeconds ? 1u : 0u);
  }
}

}  // namespace
