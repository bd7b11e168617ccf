// FirebaseManager: runs the analytics platform's dependency check when it starts and hands the
// result to every service handle on its object and children, in hierarchy order.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ads_analytics/ISdkFirebase.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SingletonDontDestroy.h"

class FirebaseManager : public SingletonDontDestroy<FirebaseManager> {
  QUIMBEL_COMPONENT(FirebaseManager, engine::Script)
 public:
  // Filled on first read (inactive handles included) and kept.
  const std::vector<ISdkFirebase*>& sdkFirebases();

 protected:
  void Start() override;

 private:
  bool filled_ = false;
  std::vector<ISdkFirebase*> _sdkFirebases;
};
