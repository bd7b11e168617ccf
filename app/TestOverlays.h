// TestOverlays: which overlays a run of the desktop program gets. Every drawn run draws the
// banners and other views the game shows; window runs also show full-screen test ads and, when
// "/debug/showConsentForm" is set, the consent form; screenshot runs get those only when asked
// (--show-test-ad, the same setting); headless runs never, so nothing waits for a click.
#pragma once

#include "app/AppOptions.h"

namespace app {

// Installs the presenters for this run; call once the runtime exists, before the scene loads.
void InstallTestOverlays(const AppOptions& options);
// Shows the test ad --show-test-ad names, if any, with the ad unit of the settings.
void ShowRequestedTestAd(const AppOptions& options);

}  // namespace app
