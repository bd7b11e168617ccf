// MrecLayout: the medium-rectangle ad of the confirmation dialogs: shown when asked for, its
// result passed to every ContentByMREC of the dialog.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ads_analytics/ContentByMREC.h"

namespace MrecLayout {
using Parts = std::vector<engine::Ref<ContentByMREC>>;
void Apply(const Parts& parts, bool isMrec);
void ShowAd(const Parts& parts);  // AdsManager.ShowMrec, then the layout of its answer
void HideAd();
}  // namespace MrecLayout
