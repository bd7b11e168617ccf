// Application facts; the settable ones are run-scoped.
#include "engine/device/Application.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/io/DataFolder.h"

namespace engine {

namespace {
struct State {
  std::string platform = "LinuxPlayer";
  bool mobile = false;
};
// The state belongs to the current run, so the setters' values do not carry over and a new run
// starts from the defaults above.
State& S() { return RunLocal<State>(); }
}  // namespace

// Looked up at each call, so a settings patch shows at once; an absent or non-string member gives
// an empty text.
std::string Application::identifier() { return Settings::Text("/app/identifier"); }
std::string Application::productName() { return Settings::Text("/app/productName"); }
std::string Application::version() { return Settings::Text("/app/version"); }
std::string Application::platform() { return S().platform; }
bool Application::isMobilePlatform() { return S().mobile; }
std::string Application::systemLanguage() { return std::string(LanguageName(Device::Info().language)); }

bool Application::isPlaying() {
  // Without a runtime the null test ends the check before quitting() is asked.
  Runtime* rt = Runtime::TryCurrent();
  return rt && !rt->quitting();
}

void Application::SetPlatform(std::string name) { S().platform = std::move(name); }
void Application::SetMobilePlatform(bool mobile) { S().mobile = mobile; }

}  // namespace engine
