// TestAdPresenter: the desktop program's ad presenters on the overlay layer. Full-screen ads
// become a TestAdOverlay; the mediation banner and medium rectangle (shown by format and unit,
// without a position) become boxes at the bottom and in the centre; the mobile ads views,
// native overlay and audio icon become boxes at their own positions. Without full-screen overlays
// (a screenshot run that asked for no test ad) full-screen ads close as the headless presenter's do,
// so that nothing waits for a click, while views are still drawn.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/AdBoxOverlay.h"
#include "engine/sdk/AdPresenter.h"
#include "engine/sdk/AdViewPresenter.h"

namespace engine {

class TestAdPresenter final : public sdk::AdPresenter {
 public:
  explicit TestAdPresenter(bool fullScreenOverlays = true) : fullScreenOverlays_(fullScreenOverlays) {}
  void PresentFullScreen(const sdk::FullScreenPresentation& ad, std::function<void(bool)> closed) override;
  void SetViewVisible(sdk::AdFormat format, const std::string& adUnitId, bool visible) override;

  // Seconds before an ad may be closed: "/testAds/countdownSeconds" of the settings, else the ad's.
  static double CountdownSeconds(const sdk::FullScreenPresentation& ad);
  // Where the mediation shows a view of that format.
  static Rect ViewRect(sdk::AdFormat format);

 private:
  bool fullScreenOverlays_;
  sdk::HeadlessAdPresenter headless_;
  std::map<std::pair<sdk::AdFormat, std::string>, std::shared_ptr<AdBoxOverlay>> views_;
};

class TestAdViewPresenter final : public sdk::AdViewPresenter {
 public:
  void Show(const sdk::AdViewPresentation& view) override;
  void Hide(uint64_t id) override;
  static const char* Label(sdk::AdViewKind kind);    // "Test banner", "Test native ad", "Audio ad"
  static const char* Picture(sdk::AdViewKind kind);  // the icon: a television, a tag, music notes

 private:
  std::map<uint64_t, std::shared_ptr<AdBoxOverlay>> views_;
};

// Installs both presenters for the current run.
void InstallTestAdPresenters(bool fullScreenOverlays = true);

}  // namespace engine
