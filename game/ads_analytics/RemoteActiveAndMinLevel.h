// RemoteActiveAndMinLevel: an ad placement condition from two remote values: a switch and a
// minimum completed level. In memory only; on with level 0 until the fetch completes.
#pragma once

#include <string>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads_analytics/IAdsCondition.h"

class RemoteActiveAndMinLevel : public engine::Script, public IAdsCondition {
  QUIMBEL_COMPONENT(RemoteActiveAndMinLevel, engine::Script)
 public:
  void Fields(engine::FieldVisitor& v) override;

  bool IsSuitable() override;  // on and AdsManager::LEVEL() at least the minimum
  // Bindable to the fetch's done event: level first, then the switch; throws at a missing key.
  virtual void OnFetchComplete();

  std::string _remoteActiveKey, _remoteLevelKey;
  int _minLevelActive = 0;
  bool _adsActive = true;
};
