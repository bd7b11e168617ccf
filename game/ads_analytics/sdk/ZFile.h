// ZFile: a text file under <persistent data>/data/. Writes go to a temporary file that is
// renamed over the target, so a crash never leaves half a file; write failures are swallowed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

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
  std::optional<std::string> Load() const;
  void Delete() const;

 private:
  std::string fileName_;
};

}  // namespace Zelmar::ZelmarCore
