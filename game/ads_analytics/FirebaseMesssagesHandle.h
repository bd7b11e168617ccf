// FirebaseMesssagesHandle: push messaging: logs token arrival (never the token) and messages.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads_analytics/ISdkFirebase.h"

class FirebaseMesssagesHandle : public engine::Script, public ISdkFirebase {
  QUIMBEL_COMPONENT(FirebaseMesssagesHandle, engine::Script)
 public:
  void InitSdkFirebase(engine::sdk::DependencyStatus status) override;

  engine::sdk::DependencyStatus dependencyStatus = engine::sdk::DependencyStatus::UnavailableOther;
};
