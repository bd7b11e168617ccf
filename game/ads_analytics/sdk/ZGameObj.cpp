// The SDK's engine object.
#include "game/ads_analytics/sdk/ZGameObj.h"

#include <atomic>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/ads_analytics/sdk/ZGenerics.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

namespace {
// Kept per run, so the handlers and the component reference belong to the current run.
struct GameObjState {
  engine::Ref<ZGameObj> instance;
  std::atomic<bool> applicationRunning{false};
  ZEvent onGameStop, onGameContinue, onUpdate;
};
GameObjState& S() { return ZRun::Current().Get<GameObjState>(); }
}  // namespace

// Looks in turn for the remembered component, the named object and a component already on it, and
// creates only what is missing. This keeps repeated calls from adding a second component.
ZGameObj* ZGameObj::Instance() {
  auto& s = S();
  if (ZGameObj* live = s.instance.Get()) return live;
  engine::GameObject* go = engine::GameObject::Find("Zelmar");
  if (!go) go = engine::GameObject::Create("Zelmar");
  ZGameObj* component = go->GetComponent<ZGameObj>();
  if (!component) component = go->AddComponent<ZGameObj>();
  component->SetEnabled(true);
  engine::KeepAcrossScenes(go);
  s.instance = component;
  return component;
}

bool ZGameObj::ApplicationRunning() { return S().applicationRunning.load(); }
ZEvent& ZGameObj::OnGameStop() { return S().onGameStop; }
ZEvent& ZGameObj::OnGameContinue() { return S().onGameContinue; }
ZEvent& ZGameObj::OnUpdate() { return S().onUpdate; }

void ZGameObj::Awake() { S().applicationRunning = true; }

void ZGameObj::Update() { S().onUpdate.Raise(); }

// Pause and focus changes meet in the same two methods. If a pause is followed by a loss of focus,
// the second GameStop returns at once, and the first of the two return signals continues the game.
void ZGameObj::OnApplicationPause(bool paused) {
  if (paused) GameStop();
  else GameContinue();
}

void ZGameObj::OnApplicationFocus(bool focused) {
  if (focused) GameContinue();
  else GameStop();
}

void ZGameObj::OnApplicationQuit() {
  // Cleared before GameStop, so stop handlers and services that ask ApplicationRunning() during a
  // quit already get false.
  S().applicationRunning = false;
  GameStop();
}

// The services are built at the first stop and kept, so the same objects serve later stops and
// continues.
void ZGameObj::EnsureServices() {
  if (servicesBuilt_) return;
  servicesBuilt_ = true;
  pioneerServices_ = ZGenerics::GetInstances<IPioneerService>();
  terminalServices_ = ZGenerics::GetInstances<ITerminalService>();
}

void ZGameObj::GameStop() {
  if (gameStop_) return;
  // Set before anything is called, so a handler that triggers another stop returns at the guard
  // instead of recursing.
  gameStop_ = true;
  EnsureServices();
  // Handlers go before the terminal services, so what they put into the data pool is included when
  // its terminal service saves. Raise catches a handler's exception, so the services still run.
  S().onGameStop.Raise();
  for (auto& service : terminalServices_) {
    // Each service has its own try, so one failure does not keep the later ones from running.
    try {
      service->OnPostStop();
    } catch (...) {
      engine::Log::Warning("An SDK stop service failed: {}", engine::CaughtText());
    }
  }
}

void ZGameObj::GameContinue() {
  // The flag starts as false, so a focus gain at start-up, before any stop, raises nothing.
  if (!gameStop_) return;
  gameStop_ = false;
  EnsureServices();
  // The reverse of the stop order: services are resumed first, so the continue handlers run after
  // them.
  for (auto& service : pioneerServices_) {
    try {
      service->OnPreContinue();
    } catch (...) {
      engine::Log::Warning("An SDK continue service failed: {}", engine::CaughtText());
    }
  }
  S().onGameContinue.Raise();
}

}  // namespace Zelmar::ZelmarCore
