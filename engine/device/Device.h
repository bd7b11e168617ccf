// Device: the facts of the machine the game runs on (model, GPU, OS, screen, language, ids).
// Read from the machine once; the desktop program (screen, graphics API) and tests may set them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/SystemLanguage.h"

namespace engine {

struct DeviceInfo {
  std::string model;  // product name of the machine
  std::string deviceType = "Desktop";
  std::string graphicsDeviceName;  // GPU (its kernel driver when nothing better is known)
  std::string graphicsApi = "OpenGLCore";
  std::string processorType;  // CPU model name
  int processorCount = 1;
  std::string operatingSystem;  // "Linux 6.1.0 Debian GNU/Linux 12 (bookworm)"
  std::string deviceName;       // host name
  int screenWidth = 1080;
  int screenHeight = 1920;
  float dpi = 420.0f;
  SystemLanguage language = SystemLanguage::English;
};

class Device {
 public:
  static const DeviceInfo& Info();  // read from the machine at first use
  static void SetInfo(DeviceInfo info);
  static DeviceInfo ReadMachine();  // a fresh read (screen and dpi from the settings)

  // The stable id of this install: a GUID made once and kept in the data folder.
  static std::string UniqueId();
  static std::string UniqueIdIn(const std::filesystem::path& dataDir);
};

}  // namespace engine
