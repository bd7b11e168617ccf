// The presenter slot (run-scoped) and the headless presenter.
#include "engine/sdk/AdPresenter.h"

#include "engine/core/RunLocal.h"
#include "engine/sdk/CallLog.h"

namespace engine::sdk {

namespace {
// Chooses who puts ads on screen: the installed presenter, or else the headless one kept in the
// same run-scoped slot. The headless one draws nothing and answers a full-screen ad with a posted
// callback.
struct Slot {
  std::shared_ptr<AdPresenter> installed;
  HeadlessAdPresenter headless;
};
}  // namespace

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "BANNER";
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::AppOpen: return "APPOPEN";
    case AdFormat::MRec: return "MREC";
  }
  // Reached only by a value outside the enum.
  return "BANNER";
}

AdPresenter& AdPresenter::Current() {
  Slot& s = RunLocal<Slot>();
  return s.installed ? *s.installed : static_cast<AdPresenter&>(s.headless);
}

void AdPresenter::Install(std::shared_ptr<AdPresenter> presenter) { RunLocal<Slot>().installed = std::move(presenter); }

void HeadlessAdPresenter::PresentFullScreen(const FullScreenPresentation& ad, std::function<void(bool)> closed) {
  // Copied out because the ad is a reference that may be gone when the callback runs.
  bool watched = ad.scriptedWatchToEnd;
  PostCallback(
      "presenter", [closed = std::move(closed), watched] { closed(watched); }, ad.scriptedCloseAfterSeconds);
}

}  // namespace engine::sdk
