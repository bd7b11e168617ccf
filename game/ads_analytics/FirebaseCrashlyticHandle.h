// FirebaseCrashlyticHandle: crash reports: uncaught exceptions reported as fatal once available.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads_analytics/ISdkFirebase.h"

class FirebaseCrashlyticHandle : public engine::MonoBehaviour, public ISdkFirebase {
  QUIMBEL_COMPONENT(FirebaseCrashlyticHandle, engine::MonoBehaviour)
 public:
  void InitSdkFirebase(engine::sdk::DependencyStatus status) override;
};
