// AudioAdsPlacementCondition: an audio ad placement condition from two remote values kept in the
// preferences store (shared by every condition): a switch and a minimum completed level.
#pragma once

#include <string>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads_analytics/IAudioAdsPlacementCondition.h"

class AudioAdsPlacementCondition : public engine::Script, public IAudioAdsPlacementCondition {
  QUIMBEL_COMPONENT(AudioAdsPlacementCondition, engine::Script)
 public:
  static constexpr const char* AUDIO_ADS_ACTIVE_KEY = "AUDIO_ADS_ACTIVE";
  static constexpr const char* AUDIO_ADS_MIN_LV_SHOW_KEY = "AUDIO_ADS_MIN_LV_SHOW";

  void Fields(engine::FieldVisitor& v) override;

  engine::sdk::AudioAdPlacementType AdsType() override { return _adsType; }
  bool IsSuitable() override;  // on and AdsManager::LEVEL() at least the minimum
  // Bindable to the fetch's done event: level first, then the switch; throws at a missing key.
  virtual void OnFetchComplete();

  static bool AUDIO_ADS_ACTIVE();  // stored 1 (the default) means on
  static void SetAUDIO_ADS_ACTIVE(bool value);
  static int AUDIO_ADS_MIN_LV_SHOW();  // 0 by default
  static void SetAUDIO_ADS_MIN_LV_SHOW(int value);

  engine::sdk::AudioAdPlacementType _adsType = engine::sdk::AudioAdPlacementType::AudioIcon;
  std::string _remoteActiveKey, _remoteLevelKey;
};
