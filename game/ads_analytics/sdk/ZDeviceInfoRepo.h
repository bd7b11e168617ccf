// ZDeviceInfoRepo: facts about the device and the app, collected once at start-up, and the
// stable device id (the first usable of: platform id, advertising id, a hash of the hardware
// names, the engine's device id), stored once and reused for ever.
#pragma once

#include <functional>
#include <string>

namespace Zelmar::ZelmarCore {

// Where the facts come from; tests and the platform layer fill it.
struct ZDeviceFacts {
  std::string identifier = "com.quimbel.game";
  std::string productName = "Quimbel";
  std::string version = "0.1.0";
  std::string deviceName, deviceOs, deviceModel, deviceType = "Desktop", gpu, graphicsApi, cpu;
  std::string language = "English";
  int screenWidth = 1080, screenHeight = 1920;
  float screenDpi = 96.0f;
  std::function<std::string()> androidId;      // the platform's secure id; may throw
  std::function<std::string()> advertisingId;  // may throw
  std::function<std::string()> engineDeviceId;

  static ZDeviceFacts FromHost();  // this machine's facts
};

class ZDeviceInfoRepo {
 public:
  // Collects the facts and settles the device id.
  static void Init();
  static void Init(ZDeviceFacts facts);
  static const ZDeviceFacts& Facts();

  static std::string PackageName();
  static std::string GameName();
  static std::string Platform() { return "android"; }
  static std::string AppVersion();
  static std::string SdkCoreVersion() { return "2.2.4"; }
  static std::string DeviceName();
  static std::string DeviceId();
  static std::string DeviceOs();
  static std::string DeviceModel();
  static int ScreenWidth();
  static int ScreenHeight();
  static float ScreenDpi();
  static std::string DeviceGpu();
  static std::string DeviceCpu();
  static std::string Language();

  // The candidate chain for a new id.
  static std::string GetDeviceId();
  // SHA-1 (40 lower-case hex digits) of model + device type + GPU name + graphics API.
  static std::string CreateUniqueString();
  static bool IsUsableId(const std::string& id);
};

// SHA-1 of a text as 40 lower-case hex digits.
std::string Sha1Hex(const std::string& text);
// A new random GUID in its 36-character form.
std::string NewGuid();

}  // namespace Zelmar::ZelmarCore
