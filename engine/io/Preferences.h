// Preferences: the player's preferences, int, float or string per key. Kept in memory for the
// run, loaded at first use from <data>/prefs.json and written atomically on Save and when the
// app pauses, loses focus or quits. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  // A getter returns the default when the key is absent or holds another kind of value.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the preferences when they changed since the last write: the file is replaced
  // atomically before it returns, the flush to disk follows on a worker.
  static void Save();

  // While one lives, Save only notes that a write is wanted, and the last batch to end writes
  // once: for code that sets and saves many keys in a row (a write per key costs a file
  // replacement each). Batches nest.
  class SaveBatch {
   public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
  };

  static std::filesystem::path FilePath();  // <data>/prefs.json
};

}  // namespace engine
