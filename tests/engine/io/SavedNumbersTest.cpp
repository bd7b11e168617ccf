/*
 * Pins how numbers read from saved JSON become int. A table of JSON values goes through
 * ClampToInt, and a small parsed record goes through IntMember by key. Each row fixes both the
 * result and whether one warning is logged, which is why the log is cleared before each call. A
 * missing key gives the caller's default, while a string under the key throws type_error.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/io/SavedNumbers.h"
#include "engine/testing/Harness.h"

using engine::LogLevel;

TEST(SavedNumbers, OutOfRangeSaturatesWithAWarningAndInRangeIsKept) {
  engine::testing::Harness h;
  struct Case {
    nlohmann::json value;
    int expected;
    bool warned;
  };
  // 5000000000 appears signed and unsigned because the JSON library stores those as two kinds of
  // number.
  const Case cases[] = {
      {1e30, INT_MAX, true},
      {-1e30, INT_MIN, true},
      {5000000000LL, INT_MAX, true},
      {5000000000ULL, INT_MAX, true},
      {-5000000000LL, INT_MIN, true},
      {18446744073709551615ULL, INT_MAX, true},
      {std::nan(""), 0, true},
      {2147483647.9, INT_MAX, false},  // a fraction below the limit is cut, not clamped
      {-2147483648.9, INT_MIN, false},
      {2147483648.0, INT_MAX, true},
      {-12.7, -12, false},
      {INT_MAX, INT_MAX, false},
      {INT_MIN, INT_MIN, false},
      {true, 1, false},  // other kinds convert as the serializer does
  };
  for (const auto& c : cases) {
    h.log().Clear();
    EXPECT_EQ(engine::ClampToInt(c.value, "Coin"), c.expected) << c.value;
    EXPECT_EQ(h.log().Count(LogLevel::Warning), c.warned ? 1u : 0u) << c.value;
  }
  // The table only counts warnings. This call pins the text, which names the key, the number found
  // and the number used instead.
  h.log().Clear();
  engine::ClampToInt(int64_t{5000000000}, "ADS_INTERVAL");
  EXPECT_TRUE(
      h.log().Contains(LogLevel::Warning, "ADS_INTERVAL is 5000000000, beyond the 32-bit limits: 2147483647 is used"));
}

TEST(SavedNumbers, IntMemberKeepsDefaultsAndThrowsForOtherKindsLikeTheSerializer) {
  engine::testing::Harness h;
  const auto record = nlohmann::json::parse(R"({"Coin": 1e30, "Exp": 12, "Name": "x"})");
  EXPECT_EQ(engine::IntMember(record, "Coin", 500), INT_MAX);
  EXPECT_EQ(engine::IntMember(record, "Exp", 0), 12);
  EXPECT_EQ(engine::IntMember(record, "Absent", 7), 7);
  EXPECT_THROW(engine::IntMember(record, "Name", 0), nlohmann::json::type_error);
}
