// FirebaseCrashlyticHandle: crash reports: uncaught exceptions reported as fatal once available.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads_analytics/ISdkFirebase.h"

class FirebaseCrashlyticHandle : public engine::Script, public ISdkFirebase {
  QUIMBEL_COMPONENT(FirebaseCrashlyticHandle, engine::Script)
 public:
  void InitSdkFirebase(engine::sdk::DependencyStatus status) override;
};
