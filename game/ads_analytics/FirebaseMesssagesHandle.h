// FirebaseMesssagesHandle: push messaging: logs token arrival (never the token) and messages.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads_analytics/ISdkFirebase.h"

class FirebaseMesssagesHandle : public engine::MonoBehaviour, public ISdkFirebase {
  QUIMBEL_COMPONENT(FirebaseMesssagesHandle, engine::MonoBehaviour)
 public:
  void InitSdkFirebase(engine::sdk::DependencyStatus status) override;

  engine::sdk::DependencyStatus dependencyStatus = engine::sdk::DependencyStatus::UnavailableOther;
};
