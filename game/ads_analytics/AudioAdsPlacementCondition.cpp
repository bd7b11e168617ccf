// The audio ad placement condition.
#include "game/ads_analytics/AudioAdsPlacementCondition.h"

#include "engine/io/Preferences.h"
#include "engine/io/SavedNumbers.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/ads_analytics/AdsManager.h"

using engine::Preferences;

// Allows an audio ad when a stored switch is on and the player has completed enough levels.
// OnFetchComplete copies both values from the remote configuration into the preferences store, and
// IsSuitable reads them from there, so the last fetched values still apply in later runs without a
// new fetch.
void AudioAdsPlacementCondition::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_adsType", _adsType);
  v.Field("_remoteActiveKey", _remoteActiveKey);
  v.Field("_remoteLevelKey", _remoteLevelKey);
}

// Only a stored 1 means on; any other number reads as off.
bool AudioAdsPlacementCondition::AUDIO_ADS_ACTIVE() { return Preferences::GetInt(AUDIO_ADS_ACTIVE_KEY, 1) == 1; }
void AudioAdsPlacementCondition::SetAUDIO_ADS_ACTIVE(bool value) {
  Preferences::SetInt(AUDIO_ADS_ACTIVE_KEY, value ? 1 : 0);
  Preferences::Save();
}
int AudioAdsPlacementCondition::AUDIO_ADS_MIN_LV_SHOW() { return Preferences::GetInt(AUDIO_ADS_MIN_LV_SHOW_KEY, 0); }
void AudioAdsPlacementCondition::SetAUDIO_ADS_MIN_LV_SHOW(int value) {
  Preferences::SetInt(AUDIO_ADS_MIN_LV_SHOW_KEY, value);
  Preferences::Save();
}

bool AudioAdsPlacementCondition::IsSuitable() {
  // With a minimum of 3, level 2 is refused and level 3 passes; the default of 0 admits a new
  // player.
  return AUDIO_ADS_ACTIVE() && AdsManager::LEVEL() >= AUDIO_ADS_MIN_LV_SHOW();
}

void AudioAdsPlacementCondition::OnFetchComplete() {
  const engine::sdk::ConfigValues& values = engine::sdk::RemoteConfig::Instance().AllValues();
  // Saved at once, so if the switch's key then turns out to be missing, the new minimum is already
  // in force beside the old switch.
  SetAUDIO_ADS_MIN_LV_SHOW(engine::ClampToInt(values.At(_remoteLevelKey).LongValue(), _remoteLevelKey));
  SetAUDIO_ADS_ACTIVE(values.At(_remoteActiveKey).BooleanValue());
}
