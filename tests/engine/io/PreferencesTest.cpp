/*
 * Exercises a key-value store that answers from memory and writes its JSON file at certain
 * moments: an explicit save, the end of the outermost batch, a pause, a loss of focus and
 * quitting. Restarting the harness ends one run and begins another over the same data directory,
 * which shows what really reached the disk. Other tests read the file directly or count file
 * operations. The store loads on its first use, so a test that plants a file writes it before
 * that.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/WorkCounters.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Preferences.h"
#include "engine/io/PrefsData.h"
#include "engine/io/SaveGuard.h"
#include "engine/testing/Harness.h"
#include "tests/support/Unreadable.h"

namespace fs = std::filesystem;
using engine::Preferences;

TEST(Preferences, GettersReturnDefaultsForAbsentKeysAndOtherKinds) {
  engine::testing::Harness h;
  Preferences::SetInt("COUNT", 3);
  Preferences::SetFloat("MUSIC", 0.7f);
  Preferences::SetString("language-key", "Vietnamese");
  EXPECT_EQ(Preferences::GetInt("COUNT", -1), 3);
  EXPECT_EQ(Preferences::GetFloat("MUSIC", -1), 0.7f);
  EXPECT_EQ(Preferences::GetString("language-key", "English"), "Vietnamese");
  EXPECT_EQ(Preferences::GetInt("ABSENT", 9), 9);
  EXPECT_EQ(Preferences::GetString("ABSENT", "English"), "English");
  EXPECT_EQ(Preferences::GetFloat("COUNT", 1.5f), 1.5f);  // an int is not a float
  EXPECT_EQ(Preferences::GetInt("language-key", 4), 4);

  Preferences::SetString("COUNT", "now text");  // a key holds one kind at a time
  EXPECT_EQ(Preferences::GetInt("COUNT", -1), -1);
  EXPECT_TRUE(Preferences::HasKey("COUNT"));
  Preferences::DeleteKey("COUNT");
  EXPECT_FALSE(Preferences::HasKey("COUNT"));
  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("MUSIC"));
}

TEST(Preferences, SurviveARestartedRuntimeWithoutAnExplicitSave) {
  engine::testing::Harness h;
  Preferences::SetInt("FIRST_PLAY_GAME", 1);
  Preferences::SetFloat("SOUND", 0.25f);
  Preferences::SetString("NAME", "Bé Na \"quoted\"");
  // Saved first so that the file really holds this key. Only a deletion that reached the disk can
  // then make it absent after the restart.
  Preferences::SetInt("VIBRATION", 0);
  Preferences::Save();
  Preferences::DeleteKey("VIBRATION");  // unsaved: the flush at quit persists it
  // The smallest int has no positive counterpart, so it catches number handling that parses the
  // digits first and negates them afterwards.
  Preferences::SetInt("MIN", std::numeric_limits<int>::min());
  h.Restart();
  EXPECT_EQ(Preferences::GetInt("FIRST_PLAY_GAME"), 1);
  EXPECT_EQ(Preferences::GetFloat("SOUND"), 0.25f);
  EXPECT_EQ(Preferences::GetString("NAME"), "Bé Na \"quoted\"");
  EXPECT_FALSE(Preferences::HasKey("VIBRATION"));
  EXPECT_EQ(Preferences::GetInt("MIN"), std::numeric_limits<int>::min());
}

TEST(Preferences, SavesInsideBatchesWriteTheFileOnceWhenTheLastEnds) {
  engine::testing::Harness h;
  const fs::path file = Preferences::FilePath();
  EXPECT_FALSE(Preferences::HasKey("FLAG0"));  // loaded before counting
  const auto operations = [] { return engine::WorkCounters::Counts().fileOperations; };
  uint64_t start = operations();
  Preferences::SetInt("SINGLE", 1);
  Preferences::Save();
  // Measured rather than fixed as a number, so the test holds however many operations one write
  // takes.
  const uint64_t oneSave = operations() - start;  // the file operations of one write
  // If one save counted as zero operations, the comparison after the batch would prove nothing.
  ASSERT_GT(oneSave, 0u);
  start = operations();
  {
    Preferences::SaveBatch outer;
    for (int i = 0; i < 5; ++i) {
      Preferences::SetInt("FLAG" + std::to_string(i), 1);
      Preferences::Save();
    }
    {
      // Ends while the outer batch is still open, so its end must not write. The check below,
      // placed after this scope, would see it.
      Preferences::SaveBatch inner;
      Preferences::SetInt("INNER", 2);
      Preferences::Save();
    }
    EXPECT_EQ(operations(), start) << "nothing written inside the batch";
    EXPECT_EQ(Preferences::GetInt("FLAG4"), 1) << "read from memory meanwhile";
  }
  // Six Save calls in two nested batches cost as much as a single one. This is compared before the
  // file is read back, so that read cannot affect the count.
  EXPECT_EQ(operations() - start, oneSave);
  const engine::ReadResult saved = engine::Files::ReadAllText(file);
  ASSERT_TRUE(saved.ok());
  EXPECT_NE(saved.text.find("FLAG4"), std::string::npos);
  EXPECT_NE(saved.text.find("INNER"), std::string::npos);
  start = operations();
  {
    Preferences::SaveBatch unchanged;  // nothing set: nothing written
    Preferences::Save();
  }
  EXPECT_EQ(operations(), start);
}

TEST(Preferences, PauseAndFocusLossWriteTheFile) {
  engine::testing::Harness h;
  fs::path file = Preferences::FilePath();
  EXPECT_EQ(file, h.dataDir() / "prefs.json");
  // Reads the file itself, bypassing the store in memory. It returns -1 when there is no readable
  // file, no such key or a value of another kind, so the values written below stay clear of -1.
  auto savedInt = [&](const char* key) {
    auto doc = engine::JsonFile::ReadSaved(file);
    auto data = doc.ok() ? engine::PrefsData::FromJson(doc.value) : std::nullopt;
    // The pointer refers to the entry inside data, so data has to stay alive until the value has
    // been copied out.
    const auto* v = data ? data->Find(key) : nullptr;
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : -1;
  };
  Preferences::SetInt("A", 1);
  EXPECT_EQ(savedInt("A"), -1);  // not written yet
  h.runtime().Pause();
  EXPECT_EQ(savedInt("A"), 1);
  // Resumed before the next change, so that the focus loss alone accounts for the second write.
  h.runtime().Resume();

  Preferences::SetInt("A", 2);
  h.runtime().SetFocus(false);
  EXPECT_EQ(savedInt("A"), 2);
  h.runtime().SetFocus(true);

  Preferences::SetInt("A", 3);
  h.runtime().Quit();
  EXPECT_EQ(savedInt("A"), 3);
}

TEST(Preferences, MalformedFileIsMovedAsideAndTheGameStartsEmpty) {
  engine::testing::Harness h;
  fs::path file = h.dataDir() / "prefs.json";
  struct Case {
    const char* text;
    bool corrupt;
  };
  // A file counts as corrupt when it does not parse, is not an object, or holds a section of the
  // wrong shape. In the last row the file is kept: A is 1.5 under "int" and is skipped, B still
  // loads as 2, and the unknown section does no harm.
  const Case cases[] = {
      {R"({"int": {"A": 1)", true},
      {"", true},
      {R"([1, 2, 3])", true},
      {R"({"int": [1]})", true},
      {R"({"int": {"A": 1.5, "B": 2}, "future": {}})", false},  // bad entries are skipped
  };
  for (const auto& c : cases) {
    // Clears the copy left by the previous row, so the existence check below speaks for this row
    // alone.
    fs::remove(file.string() + ".corrupt");
    engine::Files::WriteAllText(file, c.text);
    // The run that ends here has set nothing, so it has nothing to flush over the text just
    // written.
    h.Restart();
    h.log().Clear();
    // This first access triggers the load and with it any move, so it has to come before the file
    // checks.
    EXPECT_FALSE(Preferences::HasKey("A")) << c.text;
    EXPECT_EQ(fs::exists(file.string() + ".corrupt"), c.corrupt) << c.text;
    EXPECT_EQ(fs::exists(file), !c.corrupt) << c.text;
    if (!c.corrupt) {
      EXPECT_EQ(Preferences::GetInt("B"), 2);
    }
  }
}

TEST(Preferences, CorruptFileIsReportedOnceAndReplacedOnSave) {
  engine::testing::Harness h;
  fs::path file = h.dataDir() / "prefs.json";
  engine::Files::WriteAllText(file, "{not json");
  h.Restart();
  // Loading happens here: the default is returned and the single error is logged.
  EXPECT_EQ(Preferences::GetInt("A", 5), 5);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "moved aside to '" + file.string() + ".corrupt'"));
  Preferences::SetInt("A", 6);
  Preferences::Save();
  EXPECT_EQ(engine::Files::ReadAllText(file.string() + ".corrupt").text, "{not json");
  // The new run must load the replacement file, not the copy set aside.
  h.Restart();
  EXPECT_EQ(Preferences::GetInt("A"), 6);
}

// A preferences file without read permission is never replaced by the defaults: the run stops,
// naming it, and nothing the run does (set, save, pause, quit) writes over it.
TEST(Preferences, UnreadableFileStopsTheRunAndIsKept) {
  // The process id keeps test processes that run at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("quimbel-prefs-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path file = dir / "prefs.json";
  // The stored value differs from the default of 500 used below, so an overwrite would show in the
  // final comparison.
  const std::string saved = R"({"int": {"COIN_BONUS": 123456}})";
  ASSERT_TRUE(engine::Files::WriteAllText(file, saved));
  testsupport::MakeUnreadable(file);
  // File permissions do not hold back root, so the body runs without privileges. The harness is
  // created inside it, so its first access to the file is already refused.
  int failed = testsupport::RunUnprivileged([&] {
    engine::testing::Harness h({.dataDir = dir, .keepDataDir = true});
    // Each check owns one bit, so the result tells which failed: 1 for the default, 2 for the
    // guard's report, 4 for quitting, 8 for the log. A result of 6 means that both the report and
    // the quitting were wrong.
    int bad = 0;
    bad |= Preferences::GetInt("COIN_BONUS", 500) != 500;  // nothing read, the default answers
    auto stopped = engine::SaveGuard::Stopped();
    bad |= (!stopped || stopped->path != file || stopped->reason != "Permission denied") << 1;
    Preferences::SetInt("COIN_BONUS", 500);
    Preferences::Save();
    h.runtime().Pause();
    h.runtime().Resume();
    h.Frame();
    bad |= !h.runtime().quitting() << 2;  // the run ended itself
    bad |= !h.log().ContainsSubstring(engine::LogLevel::Error, "Did not write '" + file.string() + "'") << 3;
    return bad;
  });
  EXPECT_EQ(failed, 0);
  // Read permission is restored first, as the comparison below has to open the file.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(engine::Files::ReadAllText(file).text, saved);
  fs::remove_all(dir);
}

TEST(PrefsData, SavedFormRoundTrips) {
  engine::PrefsData data;
  data.Set("i", -7);
  // 0.1 has no exact binary form, so the dump needs enough digits for parsing to give back the
  // identical float. The string beside it holds a newline, which JSON must escape.
  data.Set("f", 0.1f);
  data.Set("s", std::string("x\ny"));
  data.Set("big", std::numeric_limits<int>::max());
  auto back = engine::PrefsData::FromJson(nlohmann::json::parse(data.Dump()));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, data);
}
