// Coin, clock, token and name texts.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/text/Culture.h"
#include "engine/text/FormatError.h"
#include "game/core/NameFormatter.h"
#include "game/core/TimeFormat.h"
#include "game/core/TimeUtils.h"
#include "game/core/Utils.h"

namespace {

using Qo::Utils;

TEST(Formatting, CoinTextsTable) {
  struct Case {
    int64_t value;
    const char* money;
    const char* integer;
  } cases[] = {
      {999, "999", "999"},         {1000, "1000", "1K"},      {2345, "2345", "2.35K"},
      {999999, "999999", "1000K"}, {1000000, "1M", "1M"},     {1500000, "1.5M", "1.5M"},
      {1000000000, "1B", "1B"},    {-5000, "-5000", "-5000"}, {12345678, "12.35M", "12.35M"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utils::MoneyToString(c.value), c.money) << c.value;
    EXPECT_EQ(Utils::IntToString(c.value), c.integer) << c.value;
  }
}

TEST(Formatting, DecimalSeparatorFollowsTheCurrentCulture) {
  // The current culture is shared by the whole process, so it affects later tests as well.
  engine::Culture::SetCurrent("vi-VN");
  EXPECT_EQ(Utils::IntToString(1500), "1,5K");
  // Put back by hand, or a later test expecting "2.35K" could get a comma. A failed EXPECT does
  // not leave the test, so this line is reached even then.
  engine::Culture::SetCurrent(engine::Culture::Invariant());
}

// 3725 seconds is 1 hour, 2 minutes and 5 seconds. Each layout shows only its own fields: MM_SS
// drops the hour instead of showing 62 minutes, and HH_MM drops the 5 seconds.
TEST(Formatting, ClockTexts) {
  EXPECT_EQ(Utils::FormatTime(3725, Utils::TimeFormat::MM_SS), "02:05");
  EXPECT_EQ(Utils::FormatTime(3725, Utils::TimeFormat::HH_MM_SS), "01:02:05");
  EXPECT_EQ(Utils::FormatTime(3725, Utils::TimeFormat::HH_MM), "01:02");
  // Fractions are cut off, not rounded: 59.9 stays at 59 and does not become 01:00.
  EXPECT_EQ(Utils::ConvertToMM_DD(59.9f), "00:59");
  // Unlike MM_SS above, the minutes here run past 59: 6000 / 60 = 100.
  EXPECT_EQ(Utils::ConvertToMM_DD(6000.0f), "100:00");
  EXPECT_EQ(Utils::ConvertToHH_MM_DD(3725), "01:02:05");
  // A run of spaces, tabs or line ends counts as one separator, and those at the ends add no word.
  EXPECT_EQ(Utils::CountWords("  two\twords\n"), 2);
  EXPECT_EQ(Utils::CountWords(" \t "), 0);
  // The first argument is the percentage and the second the whole: 7% of 50 is 3.5 and gives 4, 5%
  // of 10 is 0.5 and gives 1.
  EXPECT_EQ(Utils::CalculatePercent(7, 50), 4);
  EXPECT_EQ(Utils::CalculatePercent(5, 10), 1);
}

TEST(Formatting, RandomStringsUseTheAlphabet) {
  engine::testing::Harness h;
  std::string s = Utils::GenerateRandomString(200);
  EXPECT_EQ(s.size(), 200u);
  // npos means no character outside the set was found, so one check covers all 200 characters.
  EXPECT_EQ(s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
}

TEST(Formatting, TokenDurations) {
  EXPECT_EQ(TimeUtils::FormatTime(3725, "{h:00}:{m:00}:{s:00}"), "01:02:05");
  // 90000 = 86400 + 3600: the hours are what is left after the full day, not 25.
  EXPECT_EQ(TimeUtils::FormatTime(90000, "{d}d {h}h"), "1d 1h");
  EXPECT_EQ(TimeUtils::FormatTime(59.9, "{s}"), "59");
  // 2 months, 3 days, 4 minutes: "mo" is never taken for "m".
  EXPECT_EQ(TimeUtils::FormatTime(2 * 2592000.0 + 3 * 86400 + 240, "{mo}|{d}|{m}"), "2|3|4");
  // A year counts as 365 days, 31536000 seconds. Only text in braces is replaced, so the plain "y"
  // and "s left" stay, and ":00" pads 5 to 05.
  EXPECT_EQ(TimeUtils::FormatTime(31536000.0 + 5, "{y}y {s:00}s left"), "1y 05s left");
}

TEST(Formatting, Names) {
  using F = NameFormatter::FormatType;
  // Separators turn into spaces and only the first letter is raised.
  EXPECT_EQ(NameFormatter::FormatToName("jelly_water-1"), "Jelly water 1");
  // A name made of separators alone leaves nothing, not a row of spaces.
  EXPECT_EQ(NameFormatter::FormatToName("..."), "");
  // Each separator gives its own space, so a double underscore stays visible as two.
  EXPECT_EQ(NameFormatter::FormatToName("a__b"), "A  b");
  // The dot and the space both split, giving the words my, item and name, which every style below
  // joins in its own way.
  EXPECT_EQ(NameFormatter::FormatName("my.item name", F::CamelCase), "myItemName");
  EXPECT_EQ(NameFormatter::FormatName("my.item name", F::KebabCase), "my-item-name");
  // The prefix and suffix are put around the finished text and are not cased with it.
  EXPECT_EQ(NameFormatter::FormatName("my.item name", F::PascalCase, "<", ">"), "<MyItemName>");
  EXPECT_EQ(NameFormatter::FormatName("my.item name", F::UpperSnakeCase), "MY_ITEM_NAME");
  // Original keeps the letters as they are but still turns the dot into a space.
  EXPECT_EQ(NameFormatter::FormatName("my.item name", F::Original), "my item name");
  EXPECT_EQ(NameFormatter::FormatName("", F::CamelCase), "");
}

}  // namespace

namespace {

// Seven hours ahead of UTC, so a local 17:00 is 10:00 UTC. A non-zero offset makes a skipped or
// doubled conversion show up in the texts.
engine::testing::HarnessOptions AtLocal7() {
  engine::testing::HarnessOptions o;
  o.utcOffsetSeconds = 7 * 3600;  // the harness's fixed instant is 2026-01-15 10:00 UTC
  return o;
}

TEST(Instants, IsoUnixAndFileSafeTexts) {
  engine::testing::Harness h(AtLocal7());
  engine::DateTime local(2026, 1, 15, 17, 0, 0, engine::DateTimeKind::Local);
  engine::DateTime unspecified(2026, 1, 15, 17, 0, 0);
  EXPECT_EQ(TimeFormat::ToIso8601(local), "2026-01-15T10:00:00.0000000Z");
  EXPECT_EQ(TimeFormat::ToIso8601(unspecified), "2026-01-15T10:00:00.0000000Z");  // taken as local
  EXPECT_EQ(TimeFormat::ToUnixTimestamp(local), 1768471200);
  // The file-safe text is in UTC as well, with hyphens where the clock colons would be.
  EXPECT_EQ(TimeFormat::ToFileSafe(local), "2026-01-15_10-00-00");

  engine::DateTime parsed;
  EXPECT_TRUE(TimeParser::TryParseSmart("2026-01-15T10:00:00.0000000Z", parsed));
  EXPECT_EQ(parsed.Kind(), engine::DateTimeKind::Utc);
  // Text made only of digits is read as Unix seconds; this is the same instant as above.
  EXPECT_TRUE(TimeParser::TryParseSmart("1768471200", parsed));
  EXPECT_EQ(TimeFormat::ToIso8601(parsed), "2026-01-15T10:00:00.0000000Z");
  EXPECT_TRUE(TimeParser::TryParseSmart("2026-01-15_10-00-00", parsed));
  EXPECT_EQ(parsed.Hour(), 17);  // read as UTC, given as local
  EXPECT_FALSE(TimeParser::TryParseSmart("soon", parsed));
  // A failed parse overwrites the output, which held 17:00 from the call before. Callers cannot
  // keep a fallback in that variable.
  EXPECT_EQ(parsed, engine::DateTime::MinValue());
}

TEST(Instants, ElapsedTimeResetsAndRelativeTexts) {
  engine::testing::Harness h(AtLocal7());
  // Measured against the harness clock at 10:00 UTC, one hour after the given text.
  EXPECT_NEAR(TimeUtils::GetElapsedTime("2026-01-15T09:00:00.0000000Z").TotalSeconds(), 3600.0, 1e-6);
  try {
    TimeUtils::GetElapsedTime("yesterday");
    // Reached only when nothing was thrown. The try block is used because the message text is
    // checked as well.
    FAIL() << "expected a format error";
  } catch (const engine::FormatError& e) {
    EXPECT_STREQ(e.what(), "Invalid time format.");
  }
  engine::DateTime t(2026, 1, 15, 3, 0, 0, engine::DateTimeKind::Utc);
  // The day starts at hour 5. At 03:00 that has not come yet, so the running day began at 05:00 on
  // the 14th.
  EXPECT_EQ(TimeCalc::GetResetStartTime(t, 5), engine::DateTime(2026, 1, 14, 5, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_FALSE(TimeCalc::IsNewDayReached(t, t.AddHours(1), 5));
  // 03:00 plus two hours is exactly 05:00, and the boundary itself already counts as the new day;
  // 04:00 above does not.
  EXPECT_TRUE(TimeCalc::IsNewDayReached(t, t.AddHours(2), 5));
  engine::DateTime from(2026, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
  struct Case {
    double seconds;
    // Whole units are cut down, so 6.5 days reads as 6. From 7 days on, the text is the date of
    // the earlier instant, not a distance.
    const char* text;
  } cases[] = {{59, "59 seconds ago"},
               {60, "1 minutes ago"},
               {3600 * 5 + 1, "5 hours ago"},
               {86400 * 6.5, "6 days ago"},
               {86400 * 7, "2026-01-01"}};
  for (const auto& c : cases) EXPECT_EQ(TimeCalc::GetRelativeTime(from, from.AddSeconds(c.seconds)), c.text);
  EXPECT_DOUBLE_EQ(Utils::CalculateTimeElapsedInSeconds(from, from.AddSeconds(90)), 90.0);
}

}  // namespace
