// Feeds arbitrary bytes to the saved-data readers: the strict JSON parser, a record conversion,
// the preferences document reader (whose accepted documents must survive a save and reload),
// the preferences loader of a run reading them as its prefs.json, and the CSV table reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/CsvTable.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Preferences.h"
#include "engine/io/PrefsData.h"

namespace fuzz_saved {
struct SavedProfile {
  int Coin = 0;
  std::string UserName;
  std::vector<std::string> PurchasedItems;
  std::vector<int> Levels;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SavedProfile, Coin, UserName, PurchasedItems, Levels)
}  // namespace fuzz_saved

namespace {

namespace fs = std::filesystem;
using fuzz_saved::SavedProfile;

fs::path g_dataDir;

void CheckPrefsDocument(const nlohmann::json& doc) {
  auto prefs = engine::PrefsData::FromJson(doc);
  if (!prefs) return;
  auto reread = engine::JsonFile::Parse(prefs->Dump());
  if (!reread.ok()) std::abort();
  auto back = engine::PrefsData::FromJson(reread.value);
  if (!back || back->size() != prefs->size()) std::abort();
}

// A run whose prefs.json holds the input: loading never throws, and a malformed file is gone.
void LoadAsPrefsFile(std::string_view text) {
  fs::path file = g_dataDir / "prefs.json";
  fs::remove(engine::JsonFile::CorruptPathFor(file));
  if (!engine::Files::WriteAllText(file, text)) return;
  engine::RuntimeOptions options;
  options.dataDir = g_dataDir;
  engine::Runtime runtime(options);
  (void)engine::Preferences::GetString("language-key", "English");
  bool malformed = engine::JsonFile::Parse(text).status == engine::JsonStatus::Malformed;
  if (malformed && engine::Files::Exists(file)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  g_dataDir = fs::temp_directory_path() / "quimbel-fuzz-saved-records";
  fs::create_directories(g_dataDir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::JsonResult saved = engine::JsonFile::Parse(text);
  if (saved.status != engine::JsonStatus::Ok && saved.status != engine::JsonStatus::Malformed) std::abort();
  if (saved.ok()) {
    SavedProfile profile;
    engine::JsonFile::ToRecord(saved.value, profile);
    CheckPrefsDocument(saved.value);
  }
  engine::CsvTable::Parse(text);
  LoadAsPrefsFile(text);
  return 0;
}
