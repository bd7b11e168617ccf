// StartChecks: the assets root, the main scene and the data folder.
#include "app/StartChecks.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

std::optional<std::string> StartProblem(const fs::path& assetsRoot, const fs::path& dataDir,
                                        const std::string& mainScene) {
  std::error_code ec;
  if (!fs::is_directory(assetsRoot, ec))
    return "no assets at '" + assetsRoot.string() + "' (set QUIMBEL_ASSETS_DIR to the assets folder)";
  const fs::path scene = assetsRoot / (mainScene + ".json");
  if (!fs::is_regular_file(scene, ec)) return "the main scene '" + scene.string() + "' is missing";
  if (fs::exists(dataDir, ec) && !fs::is_directory(dataDir, ec))
    return "the data folder '" + dataDir.string() + "' is not a folder";
  if (!fs::exists(dataDir, ec) && !fs::create_directories(dataDir, ec))
    return "the data folder '" + dataDir.string() + "' cannot be created: " + ec.message();
  // access() answers yes to root for any mode; a probe file tells the truth for everyone.
  const fs::path probe = dataDir / (".write-check-" + std::to_string(::getpid()));
  FILE* file = std::fopen(probe.c_str(), "w");
  if (!file) return "the data folder '" + dataDir.string() + "' cannot be written: " + std::strerror(errno);
  std::fclose(file);
  fs::remove(probe, ec);
  return std::nullopt;
}

}  // namespace app
