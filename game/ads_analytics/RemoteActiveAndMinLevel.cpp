// The remote placement condition.
#include "game/ads_analytics/RemoteActiveAndMinLevel.h"

#include "engine/io/SavedNumbers.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/ads_analytics/AdsManager.h"

// Answers placement checks from two members that OnFetchComplete overwrites with fetched values,
// so a check itself reads no remote configuration.
void RemoteActiveAndMinLevel::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_remoteActiveKey", _remoteActiveKey);
  v.Field("_remoteLevelKey", _remoteLevelKey);
}

// The minimum is inclusive: with _minLevelActive at 5, level 4 is refused and level 5 passes.
bool RemoteActiveAndMinLevel::IsSuitable() { return _adsActive && AdsManager::LEVEL() >= _minLevelActive; }

void RemoteActiveAndMinLevel::OnFetchComplete() {
  const engine::sdk::ConfigValues& values = engine::sdk::RemoteConfig::Instance().AllValues();
  _minLevelActive = engine::ClampToInt(values.At(_remoteLevelKey).LongValue(), _remoteLevelKey);
  _adsActive = values.At(_remoteActiveKey).BooleanValue();
}
