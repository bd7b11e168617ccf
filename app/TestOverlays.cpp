// TestOverlays: presenter choice per run mode and the requested test ad.
#include "app/TestOverlays.h"

#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/render/ConsentFormOverlay.h"
#include "engine/render/TestAdPresenter.h"
#include "engine/sdk/AdPresenter.h"

namespace app {

namespace {
using engine::sdk::AdFormat;

struct RequestedAd {
  AdFormat format;
  const char* unitSetting;
};

RequestedAd Requested(const std::string& name) {
  if (name == "rewarded") return {AdFormat::Rewarded, "/mediation/rewardedUnit"};
  if (name == "app-open") return {AdFormat::AppOpen, "/mediation/appOpenUnit"};
  if (name == "banner") return {AdFormat::Banner, "/mediation/bannerUnit"};
  if (name == "mrec") return {AdFormat::MRec, "/mediation/mrecUnit"};
  return {AdFormat::Interstitial, "/mediation/interstitialUnit"};
}
}  // namespace

void InstallTestOverlays(const AppOptions& options) {
  if (options.headless || options.dumpScene) return;
  const bool window = options.screenshot.empty();
  // Banners and other views are drawn in every drawn run; full-screen ads wait for a click only
  // in a window or when asked for.
  engine::InstallTestAdPresenters(window || !options.showTestAd.empty());
  if (!engine::Settings::Flag("/debug/showConsentForm")) return;
  // The form only shows when consent is required; the person's answer replaces the default one.
  if (engine::Settings::Text("/consent/defaultOutcome", "notRequired") == "notRequired")
    engine::Settings::Patch({{"consent", {{"defaultOutcome", "allowAds"}}}});
  engine::InstallConsentForm();
}

void ShowRequestedTestAd(const AppOptions& options) {
  if (options.showTestAd.empty() || options.headless) return;
  const RequestedAd ad = Requested(options.showTestAd);
  const std::string unit = engine::Settings::Text(ad.unitSetting);
  auto& presenter = engine::sdk::AdPresenter::Current();
  if (ad.format == AdFormat::Banner || ad.format == AdFormat::MRec) {
    presenter.SetViewVisible(ad.format, unit, true);
    return;
  }
  engine::sdk::FullScreenPresentation presentation;
  presentation.format = ad.format;
  presentation.adUnitId = unit;
  presenter.PresentFullScreen(presentation, [name = options.showTestAd](bool watched) {
    engine::Log::Info("Test ad '{}' closed ({})", name, watched ? "watched to the end" : "abandoned");
  });
}

}  // namespace app
