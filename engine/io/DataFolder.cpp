/*
 * Chooses the data folder from the first source that is set, and creates it when asked for the
 * usable path.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// An empty variable counts as unset.
const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

std::filesystem::path DataFolder::Resolve() {
  if (Runtime* rt = Runtime::TryCurrent(); rt && !rt->options().dataDir.empty()) return rt->options().dataDir;
  if (const char* dir = Env("QUIMBEL_DATA_DIR")) return dir;
  if (const char* xdg = Env("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "quimbel";
  const char* home = Env("HOME");
  // Without HOME the result is relative to the working directory: ./.local/share/quimbel.
  return std::filesystem::path(home ? home : ".") / ".local" / "share" / "quimbel";
}

std::filesystem::path DataFolder::Path() {
  auto dir = Resolve();
  // A failed creation is logged by Files, and the path is returned all the same.
  if (!Files::DirectoryExists(dir)) Files::CreateDirectory(dir);
  return dir;
}

}  // namespace engine
