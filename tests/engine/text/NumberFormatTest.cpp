// Number texts: platform format strings, cultures, shortest float text, rounding.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/text/Culture.h"
#include "engine/text/FormatError.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Rounding.h"

namespace engine {
namespace {

using NumberFormat::Format;

struct IntCase {
  int64_t value;
  const char* format;
  const char* culture;
  const char* expected;
};

TEST(NumberFormatTest, IntegerFormats) {
  // "D" counts digits without the sign, so -5 with D3 is -005. '#' prints nothing for a zero,
  // which leaves 0 with "#.##" empty. The int64 minimum has no positive counterpart in its own
  // type, so its digits can't be obtained by simply negating it.
  const IntCase cases[] = {
      {7, "D2", "", "07"},
      {123, "D2", "", "123"},
      {-5, "D3", "", "-005"},
      {0, "D2", "", "00"},
      {5, "00", "", "05"},
      {5, "0", "", "5"},
      {1234567, "#,##0", "", "1,234,567"},
      {1234567, "#,##0", "en-US", "1,234,567"},
      {1234, "#,##0", "vi-VN", "1.234"},
      {999, "#,##0", "vi-VN", "999"},
      {0, "#,##0", "vi-VN", "0"},
      {-1234, "#,##0", "vi-VN", "-1.234"},
      {1234567, "N0", "vi-VN", "1.234.567"},
      {1234, "N", "", "1,234.00"},
      {1234, "F1", "vi-VN", "1234,0"},
      {0, "#.##", "", ""},
      {42, "", "", "42"},
      {std::numeric_limits<int64_t>::min(), "", "", "-9223372036854775808"},
      {1234567, "0,,", "", "1"},  // each comma before the point divides by a thousand
      {12, "'#'0", "", "#12"},    // quoted literal
      {12, "0\\%", "", "12%"},    // escaped percent is a literal
      {5, "+0", "", "+5"},
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ(Format(c.value, c.format, Culture::FromName(c.culture)), c.expected)
        << c.value << " with \"" << c.format << "\" in '" << c.culture << "'";
  }
}

struct FloatCase {
  double value;
  // The value is stored as a double either way and narrowed only at the call.
  bool single;  // format as float rather than double
  const char* format;
  const char* culture;
  const char* expected;
};

TEST(NumberFormatTest, FractionFormatsRoundHalfAwayFromZero) {
  // Rounding happens twice: first to 7 digits for float or 15 for double, then to the places in
  // the format. Float 3.05 is really 3.04999995, which becomes 3.050000 and then 3.1; rounding it
  // once would give 3. Percent multiplies first, so 0.256 becomes 25.6 and then 26.
  const FloatCase cases[] = {
      {1.5, true, "#.##", "", "1.5"},
      {1.0, true, "#.##", "", "1"},
      {2.345, true, "#.##", "", "2.35"},    // float 2.34500003 through 7 digits
      {999.999, true, "#.##", "", "1000"},  // rounds up into a new integer digit
      {0.5, true, "#.##", "", ".5"},        // '#' prints no leading zero
      {1.5, true, "#.##", "vi-VN", "1,5"},
      {2.345, true, "#.##", "tr-TR", "2,35"},
      {7.6, true, "0", "", "8"},
      {7.5, true, "0", "", "8"},
      {6.5, true, "0", "", "7"},  // away from zero, not to even
      {-2.5, true, "0", "", "-3"},
      {-0.2, true, "0", "", "0"},  // no negative zero
      {59.9, true, "00", "", "60"},
      {3.05, true, "0.#", "", "3.1"},
      {3.04, true, "0.#", "", "3"},
      {0.125, false, "0.00", "", "0.13"},
      {2.675, false, "F2", "", "2.68"},  // 15 digits first: 2.67500000000000
      {1234.5, false, "N1", "vi-VN", "1.234,5"},
      {0.256, false, "0%", "", "26%"},
      {1234567.891, false, "#,##0.00", "en-US", "1,234,567.89"},
  };
  for (const FloatCase& c : cases) {
    Culture culture = Culture::FromName(c.culture);
    // The argument's type selects the overload, and with it the number of digits kept, so the cast
    // must happen at the call.
    std::string text =
        c.single ? Format(static_cast<float>(c.value), c.format, culture) : Format(c.value, c.format, culture);
    EXPECT_EQ(text, c.expected) << c.value << " with \"" << c.format << "\" in '" << c.culture << "'";
  }
}

TEST(NumberFormatTest, DefaultTextIsShortestRoundTrip) {
  struct Case {
    double value;
    bool single;
    const char* expected;
  };
  // The text has just enough digits to read back as the same value. The float nearest 123456789 is
  // 123456792, and the eight digits 12345679 already identify it, so a zero fills the last place.
  // Very large and very small values switch to an exponent of at least two digits: 0.0001 stays
  // plain and 0.00001 does not.
  const Case cases[] = {
      {37.5, true, "37.5"},
      {0.2, true, "0.2"},
      {0.1, true, "0.1"},
      {-60, true, "-60"},
      {1e10, true, "1E+10"},
      {123456789, true, "123456790"},
      {1e-5, true, "1E-05"},
      {0.0001, true, "0.0001"},
      {0.1 + 0.2, false, "0.30000000000000004"},
      {0.2, false, "0.2"},
      {1e15, false, "1E+15"},
      {123456789012345, false, "123456789012345"},
      {0, true, "0"},
      {1.0 / 3.0, true, "0.33333334"},
  };
  for (const Case& c : cases) {
    std::string text = c.single ? NumberFormat::ToString(static_cast<float>(c.value)) : NumberFormat::ToString(c.value);
    EXPECT_EQ(text, c.expected) << c.value;
  }
  // NaN and the infinities have no digits and are written as words.
  EXPECT_EQ(NumberFormat::ToString(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(NumberFormat::ToString(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(NumberFormatTest, DefaultTextIgnoresCurrentCultureButFormatsFollowIt) {
  Culture::SetCurrent("vi-VN");
  // ToString keeps the point whatever culture is current, so its text can be stored and read back;
  // Format without a culture uses the current one.
  EXPECT_EQ(NumberFormat::ToString(37.5f), "37.5");
  EXPECT_EQ(Format(37.5f), "37,5");
  EXPECT_EQ(Format(1.25f, "#.##"), "1,25");
  // Puts the invariant culture back, which the last check of CultureSymbolsComeFromLocaleData
  // expects to be current.
  Culture::SetCurrent(Culture::Invariant());
  EXPECT_EQ(Format(1.25f, "#.##"), "1.25");
}

TEST(NumberFormatTest, InvalidFormatsThrow) {
  EXPECT_THROW(Format(1.5f, "D2"), FormatError);  // "D" takes integers only
  EXPECT_THROW(Format(5, "Q"), FormatError);
  // A letter followed by digits is also read as a standard format with a precision, so the unknown
  // "Z3" throws and isn't taken as literal text.
  EXPECT_THROW(Format(5.0, "Z3"), FormatError);
}

TEST(NumberFormatTest, CultureSymbolsComeFromLocaleData) {
  Culture vi = Culture::FromName("vi-VN");
  EXPECT_EQ(vi.DecimalSeparator(), ",");
  EXPECT_EQ(vi.GroupSeparator(), ".");
  Culture us = Culture::FromName("en-US");
  EXPECT_EQ(us.DecimalSeparator(), ".");
  EXPECT_EQ(us.GroupSeparator(), ",");
  EXPECT_TRUE(Culture::Current().IsInvariant());
}

TEST(NumberFormatTest, GivenSymbolsFormatAsTheLocaleDataDoes) {
  // The decimal separator comes first and the group separator second; swapping them would still
  // build a culture, but numbers would read wrongly.
  const Culture vi = Culture::WithSymbols("vi-VN", ",", ".");
  EXPECT_EQ(vi, Culture::FromName("vi-VN"));
  EXPECT_EQ(Format(-1234567.5, "#,##0.0", vi), "-1.234.567,5");
  // Grouping starts at the fourth digit, so 999 gets no separator.
  EXPECT_EQ(Format(999, "#,##0", vi), "999");
}

TEST(RoundingTest, MidpointsGoAwayFromZero) {
  struct Case {
    double value;
    int digits;
    double expected;
  };
  // 1.005 is stored slightly below its written value, so it isn't a midpoint and goes to 1.0.
  // There is no rounding to 15 digits first, unlike Format, which turns the similar 2.675 into
  // 2.68.
  const Case cases[] = {{2.5, 0, 3},      {-2.5, 0, -3},   {3.5, 0, 4},   {2.4999, 0, 2},      {1.25, 1, 1.3},
                        {-1.25, 1, -1.3}, {1.005, 2, 1.0}, {0.0, 3, 0.0}, {123.456, 2, 123.46}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
  }
  EXPECT_EQ(RoundToIntHalfAwayFromZero(0.5f), 1);
  EXPECT_EQ(RoundToIntHalfAwayFromZero(-1.5f), -2);
}

TEST(NumberParseTest, WholeNumbers) {
  struct Case {
    const char* text;
    std::optional<int32_t> expected;
  };
  // Blanks around the number and a single sign are accepted, but the rest must be digits.
  // 2147483648 is one past the int32 maximum and is refused instead of wrapping to a negative
  // number.
  const Case cases[] = {{"12", 12},
                        {"-7", -7},
                        {"+7", 7},
                        {" 42 ", 42},
                        {"2147483647", 2147483647},
                        {"-2147483648", INT32_MIN},
                        {"2147483648", std::nullopt},
                        {"", std::nullopt},
                        {"1.0", std::nullopt},
                        {"skin12", std::nullopt},
                        {"12a", std::nullopt},
                        {"+-1", std::nullopt},
                        {"++1", std::nullopt},
                        {"1 2", std::nullopt}};
  // The optionals are compared whole, so a missing value and a wrong one both fail without a
  // dereference.
  for (const Case& c : cases) EXPECT_EQ(NumberParse::TryParseInt32(c.text), c.expected) << '"' << c.text << '"';
  EXPECT_EQ(NumberParse::TryParseInt64("9000000000"), 9000000000LL);
}

TEST(NumberParseTest, FractionsRoundTripTheShortestText) {
  for (float value : {0.2f, 0.1f, 0.5f, 37.5f, 1e10f, -3.25f}) {
    // The float's shortest text is parsed as a double and narrowed below. The double differs from
    // the float's exact value, for example for 0.2f, so only the narrowed result can be compared.
    std::optional<double> back = NumberParse::TryParseDouble(NumberFormat::ToString(value));
    ASSERT_TRUE(back) << value;
    EXPECT_EQ(static_cast<float>(*back), value);
  }
  EXPECT_EQ(NumberParse::TryParseDouble("0.2"), 0.2);
  EXPECT_EQ(NumberParse::TryParseDouble("1,5", Culture::FromName("vi-VN")), 1.5);
  // In vi-VN the point is the group separator and not the decimal one, so this is refused rather
  // than read as 15.
  EXPECT_EQ(NumberParse::TryParseDouble("1.5", Culture::FromName("vi-VN")), std::nullopt);
  EXPECT_EQ(NumberParse::TryParseDouble("1,5"), std::nullopt);
  EXPECT_EQ(NumberParse::TryParseDouble("inf"), std::nullopt);
  // 1e40 fits a double but exceeds the float maximum of about 3.4e38, and overflow gives no value
  // instead of infinity.
  EXPECT_EQ(NumberParse::TryParseFloat("1e40"), std::nullopt);
  EXPECT_EQ(NumberParse::TryParseFloat(" -2.5 "), -2.5f);
}

}  // namespace
}  // namespace engine
