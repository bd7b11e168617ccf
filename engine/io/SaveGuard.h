// SaveGuard: saved files that exist but could not be read (no permission, an I/O error) in this
// process. Such a file is never written, moved aside or deleted afterwards, so a default record
// never replaces it unseen. A file the run cannot do without also stops the run: the first one
// is kept for the program to name when it exits.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct UnreadableFile {
  std::filesystem::path path;
  std::string reason;
};

class SaveGuard {
 public:
  // Keeps path from being replaced for the rest of the process and logs an error (thread-safe).
  static void Hold(const std::filesystem::path& path, std::string_view reason);
  // Hold, and the current run ends: it quits at its next frame and Stopped() names the file.
  static void Stop(const std::filesystem::path& path, std::string_view reason);
  // The reason path is held, or nothing when it may be written.
  static std::optional<std::string> HeldReason(const std::filesystem::path& path);
  // The first file that stopped the run.
  static std::optional<UnreadableFile> Stopped();
  // The one line a program prints when a file stopped it.
  static std::string StopMessage(const UnreadableFile& file);
};

}  // namespace engine
