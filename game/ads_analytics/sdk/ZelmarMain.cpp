// The SDK start sequence.
#include "game/ads_analytics/sdk/ZelmarMain.h"

#include <atomic>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/ZGameObj.h"
#include "game/ads_analytics/sdk/ZGenerics.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

namespace {
// Runs the start steps one after another in a coroutine and records the outcome in an atomic state
// that other threads can read. Init starts the sequence only when CanStart accepts the current
// state.
struct MainState {
  std::atomic<ExecState> initState{ExecState::NotStarted};
  ZEvent onInitComplete;
};
MainState& S() { return ZRun::Current().Get<MainState>(); }

engine::Routine StartSequence() {
  S().initState = ExecState::Processing;
  bool failed = false;
  // The list lives in the coroutine's frame, so it outlasts the frames the steps wait through.
  auto steps = ZGenerics::GetInstances<IZInit>();
  for (auto& step : steps) {
    try {
      co_await step->Init();
    } catch (...) {
      engine::Log::Error("An SDK start step failed: {}", engine::CaughtText());
      // Only remembered here, so the remaining steps still run before the outcome is decided.
      failed = true;
    }
  }
  if (failed) {
    S().initState = ExecState::Failed;
    co_return;
  }
  // Set before the event is raised, so a handler that asks InitComplete gets true.
  S().initState = ExecState::Succeed;
  S().onInitComplete.Raise();
}
}  // namespace

ExecState ZelmarMain::InitState() { return S().initState.load(); }
ZEvent& ZelmarMain::OnInitComplete() { return S().onInitComplete; }

void ZelmarMain::Init() {
  if (!ExecStates::CanStart(InitState())) return;
  ZGameObj::Instance()->StartCoroutine(StartSequence());
}

}  // namespace Zelmar::ZelmarCore
