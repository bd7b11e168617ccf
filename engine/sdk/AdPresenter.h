// AdPresenter: how a full-screen ad or a banner is put on screen. The render layer installs an
// overlay presenter (a "Test ad" with a countdown and a close button); the headless default
// closes a full-screen ad after the scripted time with the scripted outcome.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine::sdk {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, MRec };
const char* AdFormatName(AdFormat format);  // "BANNER", "INTER", "REWARDED", "APPOPEN", "MREC"

struct FullScreenPresentation {
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  std::string placement;
  double countdownSeconds = 5.0;   // until the close button counts as "watched to the end"
  bool scriptedWatchToEnd = true;  // the headless answer
  double scriptedCloseAfterSeconds = 0.5;
};

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // Shows the ad; closed(watchedToEnd) is called once, on the main thread, when it is closed.
  virtual void PresentFullScreen(const FullScreenPresentation& ad, std::function<void(bool watchedToEnd)> closed) = 0;
  // A banner or medium rectangle strip became visible or hidden.
  virtual void SetViewVisible(AdFormat, const std::string& /*adUnitId*/, bool /*visible*/) {}

  static AdPresenter& Current();                                // the installed presenter, else the headless one
  static void Install(std::shared_ptr<AdPresenter> presenter);  // nullptr: headless again
};

class HeadlessAdPresenter final : public AdPresenter {
 public:
  void PresentFullScreen(const FullScreenPresentation& ad, std::function<void(bool)> closed) override;
};

}  // namespace engine::sdk
