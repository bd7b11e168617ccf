// ZGameObj: the SDK's engine object "Zelmar". It turns the engine's frame, pause, focus and quit
// callbacks into the SDK's frame event and a single stop or continue per change.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "game/ads_analytics/sdk/ZEvent.h"
#include "game/ads_analytics/sdk/ZServices.h"

namespace Zelmar::ZelmarCore {

class ZGameObj : public engine::Script {
 public:
  // The one component: found on, or added to, the object "Zelmar" (created when missing).
  static ZGameObj* Instance();
  static bool ApplicationRunning();
  static ZEvent& OnGameStop();
  static ZEvent& OnGameContinue();
  static ZEvent& OnUpdate();

  // The component of type T on the SDK object, added when absent.
  template <class T>
  static T* AddIfNotExist() {
    engine::GameObject* go = &Instance()->gameObject();
    if (T* found = go->GetComponent<T>()) return found;
    return go->AddComponent<T>();
  }

  bool gameStop() const { return gameStop_; }
  void GameStop();      // once per change: OnGameStop, then each terminal service
  void GameContinue();  // once per change: each pioneer service, then OnGameContinue

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void EnsureServices();

  bool gameStop_ = false;
  bool servicesBuilt_ = false;
  std::vector<std::unique_ptr<IPioneerService>> pioneerServices_;
  std::vector<std::unique_ptr<ITerminalService>> terminalServices_;
};

}  // namespace Zelmar::ZelmarCore
