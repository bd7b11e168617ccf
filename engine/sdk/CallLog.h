// CallLog: every call the game makes into an SDK stand-in, in order, with its parameters, for
// tests to read. Run-scoped; main thread. The desktop program turns recording off: nothing
// reads the log there, and a long session would grow it without end.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::sdk {

struct SdkCall {
  std::string sdk;              // "mediation", "analytics", …
  std::string call;             // "ShowInterstitial"
  nlohmann::ordered_json args;  // parameters by name, in the call's order
};

class CallLog {
 public:
  static void Record(std::string_view sdk, std::string_view call,
                     nlohmann::ordered_json args = nlohmann::ordered_json::object());
  static const std::vector<SdkCall>& Calls();
  static std::vector<SdkCall> Of(std::string_view sdk);
  static std::vector<std::string> Names(std::string_view sdk);  // "call" of each, in order
  static void Clear();
  static void SetRecording(bool on);  // on at a run's start
};

// Posts an SDK callback to the main thread, after delaySeconds of real time; exceptions are
// logged with the SDK's name. Requires a runtime.
void PostCallback(const char* sdk, std::function<void()> callback, double delaySeconds = 0.0);

}  // namespace engine::sdk
