// ZFile: a text file under <persistent data>/data/. Writes are the engine's atomic writes (a
// temporary file of their own, flushed to disk and renamed over the target), so a crash never
// leaves half a file; a failed write is logged and does not stop the caller.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Files.h"

namespace Zelmar::ZelmarCore {

class ZFile {
 public:
  explicit ZFile(std::string fileName);  // ".txt" is appended unless present

  static void OnStart();  // remembers the persistent data folder of the current run
  static void SetDataFolder(std::filesystem::path folder);
  static std::filesystem::path DataFolder();

  std::filesystem::path Path() const;  // creates the folder when missing
  void Save(const std::string& text) const;
  void Append(const std::string& text) const;
  std::optional<std::string> Load() const;  // nothing when missing or unreadable
  engine::ReadResult Read() const;          // the content, or why there is none
  void Delete() const;

 private:
  std::string fileName_;
};

}  // namespace Zelmar::ZelmarCore
