// Mobile ads initialization, test units and scripted loads.
#include "engine/sdk/MobileAds.h"

#include "engine/core/RunLocal.h"
#include "engine/device/Settings.h"
#include "engine/sdk/CallLog.h"

namespace engine::sdk {

namespace {
constexpr const char* kSdk = "mobileAds";

const char* TestUnitKey(TestAdUnit unit) {
  switch (unit) {
    case TestAdUnit::AdaptiveBanner: return "/mobileAds/testUnits/adaptiveBanner";
    case TestAdUnit::Banner: return "/mobileAds/testUnits/banner";
    case TestAdUnit::NativeOverlay: return "/mobileAds/testUnits/nativeOverlay";
  }
  return "/mobileAds/testUnits/banner";
}
}  // namespace

MobileAds& MobileAds::Instance() { return RunLocal<MobileAds>(); }

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> done) {
  CallLog::Record(kSdk, "Initialize");
  // The adapters are copied at the call, so changing initScript afterwards does not alter a
  // completion already posted.
  InitializationStatus status{initScript.adapters};
  PostCallback(
      kSdk,
      [this, done = std::move(done), status] {
        // Set before done runs, so that IsInitialized already answers true inside the completion.
        initialized_ = true;
        if (done) done(status);
      },
      initScript.delaySeconds);
}

std::string MobileAds::TestAdUnitId(TestAdUnit unit) { return Settings::Text(TestUnitKey(unit)); }

ScriptedLoad MobileAds::TakeLoad(const std::string& adUnitId) {
  // ScriptFor creates a default script for a unit it has not met, so an unscripted unit fills.
  MobileAdScript& s = ScriptFor(adUnitId);
  ScriptedLoad load;
  // With fills holding one false and defaultFill true, the first load fails and the second fills.
  load.filled = s.fills.empty() ? s.defaultFill : s.fills.front();
  if (!s.fills.empty()) s.fills.pop_front();
  load.delaySeconds = s.loadDelaySeconds;
  // One counter serves all units and also counts unfilled loads, so the first response of a run is
  // "local-response-1" whatever its outcome.
  load.response.responseId = "local-response-" + std::to_string(++responses_);
  if (load.filled && s.servedByAdapter)
    load.response.loadedAdapter =
        AdapterResponseInfo{s.adSourceId, s.adSourceName, s.adSourceName + " instance", "LocalTestAdapter"};
  // Zero micros still makes a paid value; only a negative amount suppresses it.
  if (load.filled && s.paidMicros >= 0) load.paid = AdValue{s.paidMicros, s.currencyCode, s.precision};
  load.clicked = s.clicked;
  return load;
}

}  // namespace engine::sdk
