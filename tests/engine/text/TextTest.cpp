// UTF-16 counting, culture casing and positional formatting.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Culture.h"
#include "engine/text/FormatError.h"
#include "engine/text/StringFormat.h"
#include "engine/text/IcuApi.h"
#include "engine/text/TextCase.h"
#include "engine/text/Utf16.h"

namespace engine {
namespace {

TEST(Utf16Test, LengthCountsCodeUnits) {
  struct Case {
    const char* text;
    std::size_t units;
  };
  // The literals are split after the last hex escape because an escape takes every hex digit that
  // follows: "b" or "a" would otherwise become part of the byte.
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
  // A count that runs past the end is cut to what is left, and a start past the end gives an empty
  // text; neither is an error.
  EXPECT_EQ(Utf16::Substring("abc", 2, 100), "c");
  EXPECT_EQ(Utf16::Substring("abc", 7, 1), "");
  // "a" is one unit and the emoji two, so three units take the whole text although it has five
  // bytes.
  EXPECT_EQ(Utf16::Substring("a\xF0\x9F\x98\x80", 0, 3), "a\xF0\x9F\x98\x80");
  // The cut leaves a lone high surrogate, which UTF-8 can't express, so it becomes U+FFFD, the
  // bytes EF BF BD.
  EXPECT_EQ(Utf16::Substring("a\xF0\x9F\x98\x80", 0, 2), "a\xEF\xBF\xBD");  // half a pair
  std::u16string units = Utf16::Encode("hé\xF0\x9F\x98\x80");
  EXPECT_EQ(units.size(), 4u);
  EXPECT_EQ(Utf16::Decode(units), "hé\xF0\x9F\x98\x80");
}

// The conversions agree with ICU's on every code point, and on every ill-formed sequence of up
// to four bytes (or three units) drawn from the values at the edges of the encodings' ranges.
TEST(Utf16Test, ConvertsAsIcuDoes) {
  // ICU is loaded at run time and serves as the reference, so without it there is nothing to check
  // against.
  if (!text::IcuLibrary().Load()) GTEST_SKIP() << "no ICU to compare with";
  std::u16string units;
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    // Surrogate values aren't characters by themselves; they are tested separately below as
    // ill-formed input.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    if (cp < 0x10000) {
      units.push_back(static_cast<char16_t>(cp));
    } else {
      // Splits the 20 bits above 0x10000 into two halves of ten. For U+1F600 the rest is 0xF600:
      // the upper bits 0x3D give D83D and the lower bits 0x200 give DE00.
      units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
  }
  const std::string every = text::IcuToUtf8(units);
  // The strings hold over a million characters, so they are compared inside EXPECT_TRUE; EXPECT_EQ
  // would try to print both on failure.
  EXPECT_TRUE(Utf16::Decode(units) == every);
  EXPECT_TRUE(Utf16::Encode(every) == units);

  // Sequences over an alphabet, each followed by 'x' (which ends any ill-formed part).
  auto sequences = [](const auto& alphabet, int longest, auto unit) {
    std::basic_string<decltype(unit)> all, seq;
    // A lambda can't refer to itself by name while its type is being deduced, so it receives
    // itself as a parameter. The explicit void return type lets the recursive call compile.
    auto grow = [&](auto& self, int left) -> void {
      if (!seq.empty()) all += seq + unit;
      if (left == 0) return;
      for (auto c : alphabet) {
        seq.push_back(static_cast<decltype(unit)>(c));
        self(self, left - 1);
        // Undoes the push so that the next element replaces this one; seq always holds the current
        // prefix.
        seq.pop_back();
      }
    };
    grow(grow, longest);
    return all;
  };
  // The values sit on both sides of each limit: 8F/90 and 9F/A0 divide the second bytes allowed
  // after F0, F4, E0 and ED. 21 values in sequences of up to four give 204,204 sequences, so a
  // longer alphabet quickly makes the test slow.
  const unsigned bytes[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                            0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
  const std::string ill = sequences(bytes, 4, 'x');
  EXPECT_TRUE(Utf16::Encode(ill) == text::IcuFromUtf8(ill));
  // Includes both ends of the high and low surrogate ranges, their neighbours, and 7FF/800, where
  // UTF-8 goes from two bytes to three.
  const unsigned halves[] = {0x41, 0x7FF, 0x800, 0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFF};
  const std::u16string lone = sequences(halves, 3, u'x');
  EXPECT_TRUE(Utf16::Decode(lone) == text::IcuToUtf8(lone));
  EXPECT_EQ(Utf16::Encode("\xE4\xB8"), u"\xFFFD");  // a cut sequence at the end is one replacement
}

// ASCII text is cased without ICU; a non-ASCII letter appended makes ICU case the same text.
TEST(TextCaseTest, AsciiTextIsCasedAsIcuCasesIt) {
  if (!text::IcuLibrary().Load()) GTEST_SKIP() << "no ICU to compare with";
  std::string ascii;
  // Starts at 1, so the null character is left out.
  for (int c = 1; c < 0x80; ++c) {
    ascii.push_back(static_cast<char>(c));
    const int8_t type = QUIMBEL_ICU_CALL(u_charType)(c);
    // A word character is a letter, a non-spacing mark, a decimal digit or connector punctuation
    // such as '_'. Capitalizing words depends on this set.
    EXPECT_EQ(TextCase::IsWordCharacter(static_cast<char32_t>(c)),
              QUIMBEL_ICU_CALL(u_isalpha)(c) || type == U_NON_SPACING_MARK || type == U_DECIMAL_DIGIT_NUMBER ||
                  type == U_CONNECTOR_PUNCTUATION)
        << c;
  }
  for (const char* name : {"", "en-US", "vi-VN", "tr-TR", "TR", "az-Latn-AZ", "lt-LT", "el-GR", "nl-NL"}) {
    const Culture culture = Culture::FromName(name);
    for (const std::string& t : {ascii, std::string("o'neil ij_x 9a-b.c  IiI")}) {
      // The appended letter sends the right-hand side through ICU, while the left-hand side stays
      // on the ASCII path and gets the already cased letter added afterwards.
      EXPECT_EQ(TextCase::ToUpper(t, culture) + "É", TextCase::ToUpper(t + "é", culture)) << name;
      EXPECT_EQ(TextCase::ToLower(t, culture) + "é", TextCase::ToLower(t + "É", culture)) << name;
      // The leading "i" puts the one letter whose capital depends on the culture in the first
      // position. The added é isn't first, so it stays small.
      EXPECT_EQ(TextCase::CapitalizeFirst("i" + t, culture) + "é", TextCase::CapitalizeFirst("i" + t + "é", culture))
          << name;
      // The space makes é a word of its own, so it is expected as a capital.
      EXPECT_EQ(TextCase::CapitalizeWords(t, culture) + " É", TextCase::CapitalizeWords(t + " é", culture)) << name;
    }
  }
}

TEST(TextCaseTest, CultureCasing) {
  struct Case {
    const char* culture;
    const char* text;
    const char* upper;
    const char* lower;
  };
  // Casing maps each character by itself. Full Unicode casing would turn ß into SS and write the
  // last sigma of a word as ς; here ß stays and both sigmas become σ.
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
  // CapitalizeFirst looks only at the very first character, so a leading blank leaves the text
  // unchanged, while CapitalizeWords still finds the word after it. An apostrophe starts a new
  // word, but a digit does not.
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
  // A doubled brace is a literal one, so this reads as "{", item 0, "}".
  EXPECT_EQ(StringFormat("{{{0}}}", 3), "{3}");
  // A positive width aligns right and a negative one left. Width counts characters and not bytes:
  // é takes two bytes but still gets two blanks to reach 3.
  EXPECT_EQ(StringFormat("[{0,4}|{1,-3}]", 42, "é"), "[  42|é  ]");
  EXPECT_EQ(StringFormat("{0:#,##0}", 1234567), "1,234,567");
  EXPECT_EQ(StringFormat("plain"), "plain");
}

TEST(StringFormatTest, UsesCurrentCulture) {
  Culture::SetCurrent("vi-VN");
  EXPECT_EQ(StringFormat("+{0:#,##0}", 1234), "+1.234");
  EXPECT_EQ(StringFormat("{0:#.##}M", 1.5f), "1,5M");
  // The culture passed in wins over the current one, which is still vi-VN here.
  EXPECT_EQ(StringFormatWith(Culture::Invariant(), "{0:#.##}M", {1.5f}), "1.5M");
}

TEST(StringFormatTest, MalformedItemsThrow) {
  // Only one argument is passed, so "{1}" is well formed but points past the list. The others fail
  // on syntax: unclosed or stray braces, an index that isn't a number, and a comma without a
  // width.
  const char* formats[] = {"{1}", "{", "}", "{a}", "{0", "{0:00", "{0,}", "x } y"};
  for (const char* f : formats) EXPECT_THROW(StringFormat(f, 1), FormatError) << f;
}

}  // namespace
}  // namespace engine
