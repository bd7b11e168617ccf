// Application: facts about the running app: identifier, product name and version (from the
// settings), platform, and whether it is playing.
#pragma once

#include <string>

namespace engine {

class Application {
 public:
  static std::string identifier();
  static std::string productName();
  static std::string version();
  static std::string platform();        // "LinuxPlayer" unless set
  static bool isMobilePlatform();       // false unless set ("pretend mobile" runs and tests)
  static bool isPlaying();              // a run exists and is not quitting
  static std::string systemLanguage();  // the device language's name ("English")

  static void SetPlatform(std::string name);
  static void SetMobilePlatform(bool mobile);
};

}  // namespace engine
