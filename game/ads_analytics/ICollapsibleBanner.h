// ICollapsibleBanner: what the ad facade asks of the collapsible banner, and its enumerations.
#pragma once

#include "engine/core/EnumNames.h"

enum class BANNER_POSITION { TOP = 0, BOTTOM = 1 };
QUIMBEL_ENUM_NAMES(BANNER_POSITION, {BANNER_POSITION::TOP, "TOP"}, {BANNER_POSITION::BOTTOM, "BOTTOM"})
enum class BANNER_TYPE { NORMAL = 0, COLLAPSIBLE = 1 };
QUIMBEL_ENUM_NAMES(BANNER_TYPE, {BANNER_TYPE::NORMAL, "NORMAL"}, {BANNER_TYPE::COLLAPSIBLE, "COLLAPSIBLE"})

class ICollapsibleBanner {
 public:
  virtual ~ICollapsibleBanner() = default;
  virtual void LoadAd(BANNER_TYPE type, bool isAutoReloadAds) = 0;
  virtual void DestroyBannerView() = 0;
};
