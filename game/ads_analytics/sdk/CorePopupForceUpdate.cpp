// The update-prompt decision.
#include "game/ads_analytics/sdk/CorePopupForceUpdate.h"

#include <charconv>
#include <vector>

#include "game/ads_analytics/sdk/ForceUpdateConfig.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZGameObj.h"
#include "game/ads_analytics/sdk/ZelmarConfig.h"
#include "game/ads_analytics/sdk/ZelmarMain.h"
#include "game/ads_analytics/sdk/ZelmarPopupForceUpdate.h"

namespace Zelmar::ZelmarCore {

namespace {
// Decides whether the app is old enough to need an update prompt and opens it. Init waits for the
// SDK start and then adds the component, whose Awake asks Decide, which compares the configured
// versions with the app's through CompareVersion. Versions are cut at each dot and empty parts are
// kept, so "1..2" gives "1", "" and "2".
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot - start));
    // The return must come before the step forward, because npos + 1 wraps to 0 and the loop would
    // start again.
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}
// The whole part must be a number: " 12 " and "+12" give 12, while "12a", a blank part or a value
// too big for int fails.
bool ParseInt(const std::string& text, int& out) {
  std::size_t b = text.find_first_not_of(" \t");
  std::size_t e = text.find_last_not_of(" \t");
  if (b == std::string::npos) return false;
  const char* first = text.data() + b;
  const char* last = text.data() + e + 1;
  // from_chars does not accept a leading plus, so it is skipped here.
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last;
}
}  // namespace

int CompareVersion(const std::string& first, const std::string& second) {
  auto a = Split(first), b = Split(second);
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    int x = 0, y = 0;
    // A bad part on either side gives -1, so swapping the arguments does not always flip the sign.
    // Decide tests for > 0, so such a part opens no prompt unless an earlier part already decided.
    if (!ParseInt(a[i], x) || !ParseInt(b[i], y)) return -1;
    // Parts compare as numbers, so "1.10" is above "1.9", which a text comparison would reverse.
    if (x != y) return x > y ? 1 : -1;
  }
  return 0;
}

// The minimum is tested first because it gives the stricter prompt. With minimum 1.5 and target
// 2.0, app 1.4 gets OkOnly, 1.8 gets OkCancel and 2.0 gets None.
UpdatePrompt CorePopupForceUpdate::Decide(const std::string& appVersion) {
  auto config = ZelmarConfig::Instance<ForceUpdateConfig>();
  if (CompareVersion(config.z_core_popupUpdate_minVersion_android, appVersion) > 0) return UpdatePrompt::OkOnly;
  if (CompareVersion(config.z_core_popupUpdate_targetVersion_android, appVersion) > 0) return UpdatePrompt::OkCancel;
  return UpdatePrompt::None;
}

void CorePopupForceUpdate::Init() {
  ZelmarMain::OnInitComplete().Add([] { ZGameObj::AddIfNotExist<CorePopupForceUpdate>(); });
}

void CorePopupForceUpdate::Awake() {
  UpdatePrompt prompt = Decide(ZDeviceInfoRepo::AppVersion());
  if (prompt == UpdatePrompt::None) return;
  ZelmarPopupForceUpdate* popup = ZelmarPopupForceUpdate::Create();
  if (!popup) return;
  if (prompt == UpdatePrompt::OkOnly) popup->ShowOkOnly();
  else popup->ShowOkCancel();
  popup->UpdateUI();
}

}  // namespace Zelmar::ZelmarCore
