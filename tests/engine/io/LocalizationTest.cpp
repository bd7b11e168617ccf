/*
 * Looks up texts in CSV tables from the fixture assets, switches languages and maps device locales
 * to language values. The tables are read on demand by the first query, so the assets directory
 * has to be set before it. A lookup tries the current language, then the first language, and
 * finally returns the key itself. The locale tests need no tables and work only through
 * environment variables.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Localization.h"
#include "engine/io/SystemLanguage.h"
#include "engine/testing/Harness.h"

namespace fs = std::filesystem;
using engine::Localization;
using engine::SystemLanguage;

namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  // Runs before each test body, so the first query in a test already finds the fixture tables.
  void SetUp() override { h.runtime().SetAssetsDir(fs::path(QUIMBEL_TEST_FIXTURES) / "io" / "assets"); }
  engine::testing::Harness h;
};

}  // namespace

TEST_F(LocalizationTest, TablesMergeInFileOrderAndTheFirstDuplicateWins) {
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "Vietnamese", "French"}));
  EXPECT_TRUE(Localization::HasLanguage("Vietnamese"));
  EXPECT_FALSE(Localization::HasLanguage("vietnamese"));  // names are exact
  EXPECT_FALSE(Localization::HasLanguage("Klingon"));
  // With no language chosen yet, the current one is English.
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::Localize("Level"), "Level");
  EXPECT_EQ(Localization::Localize("H.unlock"), "Unlock at level (1)");  // from the second table
  EXPECT_EQ(Localization::Localize("S.sp"), "Thanks, friend!");
  // Quote characters inside a cell must survive the CSV parsing.
  EXPECT_EQ(Localization::Localize("Quote"), "He said \"hi\"");
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error,
                               "Localization table '" +
                                   (fs::path(QUIMBEL_TEST_FIXTURES) / "io/assets/Localization/More.csv").string() +
                                   "': duplicate key 'Level', the first entry is kept"));
}

TEST_F(LocalizationTest, MissingKeyReturnsTheKeyWithOneWarning) {
  EXPECT_EQ(Localization::Localize("No.such.key"), "No.such.key");
  EXPECT_EQ(Localization::Localize("No.such.key"), "No.such.key");
  EXPECT_FALSE(Localization::HasKey("No.such.key"));
  // Compares the whole warning list, so the repeated lookup and the HasKey call must add nothing
  // to it.
  EXPECT_EQ(h.log().Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"Localization: missing key 'No.such.key'"}));
}

TEST_F(LocalizationTest, SwitchingLanguageChangesTextsAndRaisesTheEventOnChangesOnly) {
  int changes = 0;
  std::vector<std::string> seen;
  // Localizes inside the handler, which shows that the new language is already in force when the
  // event is raised.
  auto token = Localization::LanguageChanged().Add([&] {
    ++changes;
    seen.push_back(Localization::Localize("CB.HappyLunch"));
  });
  EXPECT_TRUE(Localization::SetCurrentLanguage("Vietnamese"));
  EXPECT_EQ(Localization::Localize("Level"), "Cấp");
  EXPECT_TRUE(Localization::SetCurrentLanguage("Vietnamese"));  // no change, no event
  EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
  EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
  EXPECT_TRUE(Localization::SetCurrentLanguage("French"));
  EXPECT_EQ(Localization::Localize("S.sp"), "Thanks, friend!");          // empty cell: first language
  EXPECT_EQ(Localization::Localize("H.unlock"), "Unlock at level (1)");  // no French column there
  // Of the four calls above, the repeated Vietnamese and the rejected Klingon raise nothing,
  // leaving one text for Vietnamese and one for French.
  EXPECT_EQ(seen, (std::vector<std::string>{"Mua combo{0}?", "Acheter le combo{0} ?"}));
  // The handler captures locals by reference, so it must not outlive them. Removing it before the
  // switch to English also keeps the count at 2 rather than 3.
  Localization::LanguageChanged().Remove(token);
  Localization::SetCurrentLanguage("English");
  EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationTest, LanguageIsRunScoped) {
  Localization::SetCurrentLanguage("French");
  h.Restart();
  // The restart begins a new run, so the directory is given again before the first query.
  h.runtime().SetAssetsDir(fs::path(QUIMBEL_TEST_FIXTURES) / "io" / "assets");
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

TEST(LocalizationTable, MissingTableAndBadColumnsAreErrors) {
  engine::testing::Harness h;
  fs::path root = h.dataDir() / "assets";
  h.runtime().SetAssetsDir(root);
  // The folder exists but holds no table, which is enough for Load to fail.
  fs::create_directories(root / "Localization");
  EXPECT_FALSE(Localization::Load());
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "No localization table in"));
  // This is the key coming back, not a translation: no table was loaded.
  EXPECT_EQ(Localization::Localize("Level"), "Level");

  // The temporary stream closes at the end of the statement, so the whole table is on disk before
  // the restart.
  std::ofstream(root / "Localization" / "T.csv") << "Key,English,Klingon\nLevel,Level,lev\n";
  h.Restart();
  h.runtime().SetAssetsDir(root);
  // Only the column with the unknown name is dropped; the English column of the same table stays
  // usable.
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English"}));
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "column 'Klingon' is not a language name"));
}

TEST(SystemLanguage, NamesRoundTrip) {
  // The result is an optional, so a name that is not recognised compares unequal and fails here
  // too.
  for (SystemLanguage l : engine::AllLanguages()) EXPECT_EQ(engine::LanguageFromName(engine::LanguageName(l)), l);
  EXPECT_EQ(engine::LanguageName(SystemLanguage::Vietnamese), "Vietnamese");
  EXPECT_FALSE(engine::LanguageFromName("Klingon").has_value());
  EXPECT_EQ(engine::AllLanguages().front(), SystemLanguage::Afrikaans);
  EXPECT_EQ(engine::AllLanguages().back(), SystemLanguage::Unknown);
}

TEST(SystemLanguage, DeviceLanguageFromTheLocale) {
  // A null pointer means that the variable is unset for that row.
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    SystemLanguage expected;
  };
  // LC_ALL outranks the other two: the second row sets all three and expects French, not German or
  // Vietnamese. Encoding suffixes are ignored, and the region matters for Chinese, where TW gives
  // Traditional and CN Simplified.
  const Case cases[] = {
      {nullptr, nullptr, "vi_VN.UTF-8", SystemLanguage::Vietnamese},
      {"fr_FR.UTF-8", "de_DE", "vi_VN", SystemLanguage::French},
      {"", "de_DE@euro", "vi_VN", SystemLanguage::German},
      {nullptr, "", "pt-BR", SystemLanguage::Portuguese},
      {nullptr, nullptr, "zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {nullptr, nullptr, "zh_CN.GB2312", SystemLanguage::ChineseSimplified},
      {nullptr, nullptr, "nb_NO", SystemLanguage::Norwegian},
      {nullptr, nullptr, "C", SystemLanguage::English},
      {nullptr, nullptr, "tlh_KX", SystemLanguage::English},  // unknown
      {nullptr, nullptr, nullptr, SystemLanguage::English},
  };
  // The final 1 lets setenv replace an existing value. Each row sets or unsets all three
  // variables, so nothing carries over from the row before.
  auto set = [](const char* name, const char* value) {
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  };
  for (const auto& c : cases) {
    set("LC_ALL", c.lcAll);
    set("LC_MESSAGES", c.lcMessages);
    set("LANG", c.lang);
    // The environment changes between calls in the same process, so the language has to be worked
    // out afresh each time.
    EXPECT_EQ(engine::DeviceLanguage(), c.expected) << (c.lang ? c.lang : "(none)");
  }
}
