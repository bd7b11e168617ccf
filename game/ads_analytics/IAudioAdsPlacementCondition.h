// IAudioAdsPlacementCondition: a placement condition of the audio icon-ad SDK for one placement type.
#pragma once

#include "engine/sdk/AudioIconAds.h"
#include "game/ads_analytics/IAdsCondition.h"

class IAudioAdsPlacementCondition : public IAdsCondition {
 public:
  virtual engine::sdk::AudioAdPlacementType AdsType() = 0;
};
