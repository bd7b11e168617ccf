// The analytics bootstrap.
#include "game/ads_analytics/FirebaseManager.h"

#include "engine/core/GameObject.h"
#include "engine/sdk/Analytics.h"

// Start launches the asynchronous dependency check, and its continuation gives the resulting
// status to the handles that sdkFirebases collects by casting the components it finds.
const std::vector<ISdkFirebase*>& FirebaseManager::sdkFirebases() {
  if (!filled_) {
    filled_ = true;
    for (engine::Component* c : GetComponentsInChildren<engine::Component>(true))
      if (auto* h = dynamic_cast<ISdkFirebase*>(c)) _sdkFirebases.push_back(h);
  }
  return _sdkFirebases;
}

void FirebaseManager::Start() {
  engine::Ref<FirebaseManager> self(this);
  engine::sdk::Analytics::Instance().CheckAndFixDependenciesAsync().ContinueWith(
      [self](const engine::Task<engine::sdk::DependencyStatus>& t) {
        FirebaseManager* m = self.Get();
        // The check finishes later, so the reference may come back empty; no handle is initialised
        // then.
        if (!m) return;
        const engine::sdk::DependencyStatus status = t.Result();
        for (ISdkFirebase* h : m->sdkFirebases()) h->InitSdkFirebase(status);
      });
}
