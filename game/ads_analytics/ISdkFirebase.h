// ISdkFirebase: a service handle of the analytics platform, given the finished dependency check.
#pragma once

#include "engine/sdk/Analytics.h"

class ISdkFirebase {
 public:
  virtual ~ISdkFirebase() = default;
  virtual void InitSdkFirebase(engine::sdk::DependencyStatus status) = 0;
};
