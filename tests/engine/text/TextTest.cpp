// UTF-16 counting, culture casing and positional formatting.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Culture.h"
#include "engine/text/FormatError.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TextCase.h"
#include "engine/text/Utf16.h"

namespace engine {
namespace {

TEST(Utf16Test, LengthCountsCodeUnits) {
  struct Case {
    const char* text;
    std::size_t units;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"Tiếng Việt", 10},       // precomposed letters are one unit each
      {"e\xCC\x81", 2},         // e + combining acute
      {"\xF0\x9F\x98\x80", 2},  // an emoji outside the BMP is a surrogate pair
      {"a\xF0\x9F\x98\x80"
       "b",
       4},
      {"\xFF"
       "a",
       2},  // an ill-formed byte counts as one replacement character
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16::Length(c.text), c.units) << c.text;
}

TEST(Utf16Test, SubstringCutsByUnits) {
  EXPECT_EQ(Utf16::Substring("Tiếng Việt", 0, 5), "Tiếng");
  EXPECT_EQ(Utf16::Substring("Tiếng Việt", 6), "Việt");
  EXPECT_EQ(Utf16::Substring("abc", 2, 100), "c");
  EXPECT_EQ(Utf16::Substring("abc", 7, 1), "");
  EXPECT_EQ(Utf16::Substring("a\xF0\x9F\x98\x80", 0, 3), "a\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf16::Substring("a\xF0\x9F\x98\x80", 0, 2), "a\xEF\xBF\xBD");  // half a pair
  std::u16string units = Utf16::Encode("hé\xF0\x9F\x98\x80");
  EXPECT_EQ(units.size(), 4u);
  EXPECT_EQ(Utf16::Decode(units), "hé\xF0\x9F\x98\x80");
}

TEST(TextCaseTest, CultureCasing) {
  struct Case {
    const char* culture;
    const char* text;
    const char* upper;
    const char* lower;
  };
  const Case cases[] = {
      {"en-US", "Fish istanbul", "FISH ISTANBUL", "fish istanbul"},
      {"tr-TR", "istanbul IŞIK", "İSTANBUL IŞIK", "istanbul ışık"},  // dotted and dotless i
      {"vi-VN", "cá thu đỏ", "CÁ THU ĐỎ", "cá thu đỏ"},
      {"", "Straße", "STRAßE", "straße"},  // one character per character: lengths never change
      {"", "ΣΑΣ", "ΣΑΣ", "σασ"},
  };
  for (const Case& c : cases) {
    Culture culture = Culture::FromName(c.culture);
    EXPECT_EQ(TextCase::ToUpper(c.text, culture), c.upper) << c.culture << " " << c.text;
    EXPECT_EQ(TextCase::ToLower(c.text, culture), c.lower) << c.culture << " " << c.text;
  }
}

TEST(TextCaseTest, WordStartsAndFirstLetter) {
  struct Case {
    const char* text;
    const char* words;
    const char* first;
  };
  const Case cases[] = {
      {"hello world", "Hello World", "Hello world"},
      {"élan", "Élan", "Élan"},
      {"o'neil", "O'Neil", "O'neil"},
      {"a  b c", "A  B C", "A  b c"},
      {"jelly_water-1", "Jelly_water-1", "Jelly_water-1"},  // '_' joins a word, '-' splits it
      {"x2 coin", "X2 Coin", "X2 coin"},
      {"ăn cá", "Ăn Cá", "Ăn cá"},
      {" lead", " Lead", " lead"},
      {"", "", ""},
  };
  Culture us = Culture::FromName("en-US");
  for (const Case& c : cases) {
    EXPECT_EQ(TextCase::CapitalizeWords(c.text, us), c.words) << c.text;
    EXPECT_EQ(TextCase::CapitalizeFirst(c.text, us), c.first) << c.text;
  }
  EXPECT_EQ(TextCase::CapitalizeWords("istanbul izmir", Culture::FromName("tr-TR")), "İstanbul İzmir");
}

TEST(StringFormatTest, PositionalItems) {
  EXPECT_EQ(StringFormat("{0:00}:{1:00}", 5, 9), "05:09");
  EXPECT_EQ(StringFormat("{0:D2}:{1:D2}:{2:D2}", 1, 2, 5), "01:02:05");
  EXPECT_EQ(StringFormat("{0:0}/{1:0}", 7.6f, 10.0f), "8/10");
  EXPECT_EQ(StringFormat("{1} before {0}", "b", "a"), "a before b");
  EXPECT_EQ(StringFormat("{0} {0}", true), "True True");
  EXPECT_EQ(StringFormat("{0}", false), "False");
  EXPECT_EQ(StringFormat("{0}", 37.5f), "37.5");
  EXPECT_EQ(StringFormat("{{{0}}}", 3), "{3}");
  EXPECT_EQ(StringFormat("[{0,4}|{1,-3}]", 42, "é"), "[  42|é  ]");
  EXPECT_EQ(StringFormat("{0:#,##0}", 1234567), "1,234,567");
  EXPECT_EQ(StringFormat("plain"), "plain");
}

TEST(StringFormatTest, UsesCurrentCulture) {
  Culture::SetCurrent("vi-VN");
  EXPECT_EQ(StringFormat("+{0:#,##0}", 1234), "+1.234");
  EXPECT_EQ(StringFormat("{0:#.##}M", 1.5f), "1,5M");
  EXPECT_EQ(StringFormatWith(Culture::Invariant(), "{0:#.##}M", {1.5f}), "1.5M");
}

TEST(StringFormatTest, MalformedItemsThrow) {
  const char* formats[] = {"{1}", "{", "}", "{a}", "{0", "{0:00", "{0,}", "x } y"};
  for (const char* f : formats) EXPECT_THROW(StringFormat(f, 1), FormatError) << f;
}

}  // namespace
}  // namespace engine
