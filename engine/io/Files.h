// Files: whole-file text access for saved data. Every write is atomic (a temporary file in the
// same folder, flushed and synced, renamed over the target), so a crash leaves either the old or
// the new content. Operations on one path, synchronous or not, take effect in call order. A file
// that SaveGuard holds (it could not be read this run) is neither written nor deleted.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Task.h"

namespace engine {

enum class ReadStatus { Ok, Missing, Error };

// Synced: the content is on disk before the call returns. Deferred: the replacement is just as
// atomic (a killed process leaves the old or the new content), but the flush to disk runs on a
// worker afterwards, so a frequent save costs no disk round trip on the caller's thread.
enum class Durability { Synced, Deferred };

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string text;   // the content when Ok
  std::string error;  // the cause when Error
  bool ok() const { return status == ReadStatus::Ok; }
};

class Files {
 public:
  using Path = std::filesystem::path;

  static bool Exists(const Path& path);  // a regular file is there, after earlier operations on it
  static bool DirectoryExists(const Path& path);
  static bool CreateDirectory(const Path& path);  // with parents; true when it exists afterwards
  static bool Delete(const Path& path);           // true when a file was removed
  static Path Combine(const Path& a, const Path& b) { return a / b; }

  static ReadResult ReadAllText(const Path& path);
  // Writes atomically; false (and an error logged) when it could not.
  static bool WriteAllText(const Path& path, std::string_view text, Durability durability = Durability::Synced);

  // Run on the thread pool, complete on the main thread; in call order per path.
  static Task<ReadResult> ReadAllTextAsync(const Path& path);
  static Task<bool> WriteAllTextAsync(const Path& path, std::string text);

  // Whether candidate is one of the temporary files the writes of path go through (each write
  // has its own, "<name>.<pid>-<n>.tmp" in the same folder; only a crash leaves one behind).
  static bool IsTempPathOf(const Path& path, const Path& candidate);
  static constexpr const char* kTempSuffix = ".tmp";
  // Removes, in the folder and below, the temporary files of writes that a process ended before
  // finishing (the files they were to replace are intact); the number removed. Only for a folder
  // whose writers are all this process, before it writes (the data folder, its lock held).
  static int RemoveUnfinishedWrites(const Path& folder);
};

}  // namespace engine
