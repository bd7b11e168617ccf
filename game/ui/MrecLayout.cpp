/*
 * Asks the ads manager for the ad and hands its answer to the dialog's parts; with no manager the
 * answer is false.
 */
#include "game/ui/MrecLayout.h"

#include "game/ads_analytics/AdsManager.h"

namespace MrecLayout {

void Apply(const Parts& parts, bool isMrec) {
  for (const auto& part : parts)
    if (part) part->SetContentMREC(isMrec);
}

void ShowAd(const Parts& parts) {
  AdsManager* ads = AdsManager::Instance();
  Apply(parts, ads && ads->ShowMrec());
}

void HideAd() {
  if (AdsManager* ads = AdsManager::Instance()) ads->HideMrec();
}

}  // namespace MrecLayout
