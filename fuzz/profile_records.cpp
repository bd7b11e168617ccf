// Feeds arbitrary bytes to the game's saved records: the profile "user-data.json" loaded at
// start, a list file of the JSON file service, and a record of the asynchronous save storage.
// Loading never throws; a malformed file is moved aside and the default applies.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "game/GameLibrary.h"
#include "game/core/DataManager.h"
#include "game/core/JsonDataService.h"
#include "game/core/LocalStorage.h"
#include "game/core/UserData.h"

namespace {

namespace fs = std::filesystem;
fs::path g_dataDir;

struct Entry {
  int id = 0;
  std::string name;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Entry, id, name)

void Run(std::string_view text) {
  fs::remove_all(g_dataDir);
  fs::create_directories(g_dataDir / "SaveLocal");
  engine::Files::WriteAllText(g_dataDir / "user-data.json", text);
  engine::Files::WriteAllText(g_dataDir / "list.json", text);
  engine::Files::WriteAllText(g_dataDir / "SaveLocal" / "record.json", text);

  engine::RuntimeOptions options;
  options.dataDir = g_dataDir;
  engine::Runtime runtime(options);
  UserData::Instance().LoadData();
  // Whatever was read, the profile on disk is now a complete record.
  auto saved = engine::JsonFile::ReadRecord<UserInfo>(g_dataDir / "user-data.json", false);
  if (!saved.ok()) std::abort();

  JsonDataService service;
  (void)service.LoadListData<Entry>("list.json");

  DataManager::Instance().AddStorage(std::make_shared<LocalStorage>("SaveLocal"));
  DataManager::Instance().Load<Entry>("SaveLocal", "record", [](std::optional<Entry>) {});
  for (int i = 0; i < 50 && engine::Files::Exists(g_dataDir / "SaveLocal" / "record.json"); ++i) runtime.Tick(0.01f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  g_dataDir = fs::temp_directory_path() / ("quimbel-fuzz-profile-" + std::to_string(::getpid()));
  setenv("QUIMBEL_ASSETS_DIR", QUIMBEL_FUZZ_ASSETS, 1);
  game::RegisterGameTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
