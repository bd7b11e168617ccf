// Settings: the app's configuration (ad unit ids, SDK keys, app ids, service hosts, the
// internet-check address, consent default, debug switches): assets "Config/settings.json",
// overridden member by member by <data>/settings.json. Read once per run; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
 public:
  static const nlohmann::json& All();  // the merged document
  // A member by JSON pointer ("/ads/bannerUnit"); null when absent.
  static const nlohmann::json& Value(std::string_view pointer);
  static std::string Text(std::string_view pointer, std::string fallback = {});
  static bool Flag(std::string_view pointer, bool fallback = false);
  static int64_t Number(std::string_view pointer, int64_t fallback = 0);

  // Merges a patch (RFC 7386) over this run's settings (tests, command-line switches).
  static void Patch(const nlohmann::json& patch);
  static void Reload();  // reads the files again
};

}  // namespace engine
