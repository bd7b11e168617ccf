// Coin, clock, token and name texts.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/text/Culture.h"
#include "game/core/NameFormatter.h"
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
      {999, "999", "999"},           {1000, "1000", "1K"},          {2345, "2345", "2.35K"},
      {999999, "999999", "1000K"},   {1000000, "1M", "1M"},         {1500000, "1.5M", "1.5M"},
      {1000000000, "1B", "1B"},      {-5000, "-5000", "-5000"},     {12345678, "12.35M", "12.35M"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utils::MoneyToString(c.value), c.money) << c.value;
    EXPECT_EQ(Utils::IntToString(c.value), c.integer) << c.value;
  }
}

TEST(Formatting, DecimalSeparatorFollowsTheCurrentCulture) {
  engine::Culture::SetCurrent("vi-VN");
  EXPECT_EQ(Utils::IntToString(1500), "1,5K");
  engine::Culture::SetCurrent(engine::Culture::Invariant());
}

TEST(Formatting, ClockTexts) {
  EXPECT_EQ(Utils::FormatTime(3725, Utils::TimeFormat::MM_SS), "02:05");
  EXPECT_EQ(Utils::FormatTime(3725, Utils::TimeFormat::HH_MM_SS), "01:02:05");
  EXPECT_EQ(Utils::FormatTime(3725, Utils::TimeFormat::HH_MM), "01:02");
  EXPECT_EQ(Utils::ConvertToMM_DD(59.9f), "00:59");
  EXPECT_EQ(Utils::ConvertToMM_DD(6000.0f), "100:00");
  EXPECT_EQ(Utils::ConvertToHH_MM_DD(3725), "01:02:05");
  EXPECT_EQ(Utils::CountWords("  two\twords\n"), 2);
  EXPECT_EQ(Utils::CountWords(" \t "), 0);
  EXPECT_EQ(Utils::CalculatePercent(7, 50), 4);
  EXPECT_EQ(Utils::CalculatePercent(5, 10), 1);
}

TEST(Formatting, RandomStringsUseTheAlphabet) {
  engine::testing::Harness h;
  std::string s = Utils::GenerateRandomString(200);
  EXPECT_EQ(s.size(), 200u);
  EXPECT_EQ(s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
}

TEST(Formatting, TokenDurations) {
  EXPECT_EQ(TimeUtils::FormatTime(3725, "{h:00}:{m:00}:{s:00}"), "01:02:05");
  EXPECT_EQ(TimeUtils::FormatTime(90000, "{d}d {h}h"), "1d 1h");
  EXPECT_EQ(TimeUtils::FormatTime(59.9, "{s}"), "59");
  // 2 months, 3 days, 4 minutes: "mo" is never taken for "m".
  EXPECT_EQ(TimeUtils::FormatTime(2 * 2592000.0 + 3 * 86400 + 240, "{mo}|{d}|{m}"), "2|3|4");
  EXPECT_EQ(TimeUtils::FormatTime(31536000.0 + 5, "{y}y {s:00}s left"), "1y 05s left");
}

TEST(Formatting, Names) {
  using F = NameFormatter::FormatType;
  EXPECT_EQ(NameFormatter::FormatToName("jelly_water-1"), "Jelly water 1");
  EXPECT_EQ(NameFormatter::FormatToName("..."), "");
  EXPECT_EQ(NameFormatter::FormatToName("a__b"), "A  b");
  EXPECT_EQ(NameFormatter::FormatName("my.item name", F::CamelCase), "myItemName");
  EXPECT_EQ(NameFormatter::FormatName("my.item name", F::KebabCase), "my-item-name");
  EXPECT_EQ(NameFormatter::FormatName("my.item name", F::PascalCase, "<", ">"), "<MyItemName>");
  EXPECT_EQ(NameFormatter::FormatName("my.item name", F::UpperSnakeCase), "MY_ITEM_NAME");
  EXPECT_EQ(NameFormatter::FormatName("my.item name", F::Original), "my item name");
  EXPECT_EQ(NameFormatter::FormatName("", F::CamelCase), "");
}

}  // namespace
