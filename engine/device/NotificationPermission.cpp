// Run-scoped permission state.
#include "engine/device/NotificationPermission.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/RunLocal.h"

namespace engine {

namespace {
struct State {
  bool granted = false;
  bool answer = true;
  int requests = 0;
};
State& S() { return RunLocal<State>(); }
}  // namespace

bool NotificationPermission::IsGranted() { return S().granted; }

void NotificationPermission::Request(std::function<void(bool)> done) {
  State& s = S();
  ++s.requests;
  // A permission once granted survives a scripted refusal: granted = true with answer = false
  // stays true. Only SetGranted(false) takes it back.
  s.granted = s.granted || s.answer;
  // Copied for the callback, which then reports the answer of this request even if SetGranted
  // changes the state before it runs.
  bool granted = s.granted;
  if (!done) return;
  // The count and state are updated before this point, so the callback sees them as the request
  // left them.
  MainThread::Post([done = std::move(done), granted] {
    try {
      done(granted);
    } catch (const std::exception& e) {
      Log::Error("Notification permission callback: {}", e.what());
    }
  });
}

int NotificationPermission::RequestCount() { return S().requests; }
void NotificationPermission::SetGranted(bool granted) { S().granted = granted; }
void NotificationPermission::SetRequestAnswer(bool grant) { S().answer = grant; }

}  // namespace engine
