// The run's call log and the delayed main-thread callback.
#include "engine/sdk/CallLog.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Task.h"

namespace engine::sdk {

namespace {
// Keeps a per-run list of SDK calls and delivers SDK callbacks later. Record appends to this state
// while recording is on; Calls exposes the list by reference, while Of and Names return filtered
// copies. PostCallback starts a coroutine that yields, waits and then runs the callback.
struct State {
  std::vector<SdkCall> calls;
  bool recording = true;
};

// Coroutine parameters by value: the frame owns them.
Task<void> Deliver(std::string sdk, std::function<void()> callback, int milliseconds) {
  // Needed even with zero delay: it keeps the callback out of the call that posted it, so that
  // caller can finish first.
  co_await Yield{};
  co_await Delay{milliseconds};
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error("{} callback: {}", sdk, e.what());
  } catch (...) {
    Log::Error("{} callback: unknown exception", sdk);
  }
}
}  // namespace

void CallLog::Record(std::string_view sdk, std::string_view call, nlohmann::ordered_json args) {
  State& state = RunLocal<State>();
  if (!state.recording) return;
  state.calls.push_back(SdkCall{std::string(sdk), std::string(call), std::move(args)});
}

// This is the live list, so a later Record may invalidate iterators and element references taken
// from it.
const std::vector<SdkCall>& CallLog::Calls() { return RunLocal<State>().calls; }

std::vector<SdkCall> CallLog::Of(std::string_view sdk) {
  std::vector<SdkCall> out;
  for (const SdkCall& c : Calls())
    if (c.sdk == sdk) out.push_back(c);
  return out;
}

std::vector<std::string> CallLog::Names(std::string_view sdk) {
  std::vector<std::string> out;
  for (const SdkCall& c : Calls())
    if (c.sdk == sdk) out.push_back(c.call);
  return out;
}

void CallLog::Clear() { RunLocal<State>().calls.clear(); }

void CallLog::SetRecording(bool on) { RunLocal<State>().recording = on; }

void PostCallback(const char* sdk, std::function<void()> callback, double delaySeconds) {
  // Rounds to the nearest millisecond: 0.0016 seconds becomes 2. Negative delays and NaN fail the
  // comparison and give 0.
  int ms = delaySeconds > 0 ? static_cast<int>(std::lround(delaySeconds * 1000.0)) : 0;
  Deliver(sdk, std::move(callback), ms);
}

}  // namespace engine::sdk
