// DataFolder: the persistent data folder of the player's saved files and preferences.
#pragma once

#include <filesystem>

namespace engine {

class DataFolder {
 public:
  // The runtime's dataDir option, else $QUIMBEL_DATA_DIR, else $XDG_DATA_HOME/quimbel, else
  // ~/.local/share/quimbel; created when missing.
  static std::filesystem::path Path();
  // The same choice without touching the disk.
  static std::filesystem::path Resolve();
};

}  // namespace engine
