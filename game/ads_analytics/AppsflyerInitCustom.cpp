// Attribution start and the consent sequence.
#include "game/ads_analytics/AppsflyerInitCustom.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/UMPManager.h"

using engine::sdk::Attribution;

// Prepares the attribution SDK and ties its start to the consent flow. Awake completes the keys,
// Start initializes the SDK with them, and the callbacks given to UMPManager later start
// mediation, freeze the game and start attribution. The conversion callbacks only write what they
// receive to the log.
void AppsflyerInitCustom::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("devKey", devKey);
  v.Field("appID", appID);
  v.Field("isDebug", isDebug);
  v.Field("getConversionData", getConversionData);
}

void AppsflyerInitCustom::Awake() {
  // A key set on the component wins over the one in the settings.
  if (devKey.empty()) devKey = engine::Settings::Text("/attribution/devKey");
  if (appID.empty()) appID = engine::Settings::Text("/attribution/appId");
  // The settings can switch debug on but cannot switch off a flag set on the component.
  isDebug = isDebug || engine::Settings::Flag("/debug/attribution");
}

void AppsflyerInitCustom::Start() {
  Attribution& sdk = Attribution::Instance();
  sdk.SetIsDebug(isDebug);
  // Initializes without starting: StartSDK waits for the consent flow below. A null receiver means
  // this object gets no conversion callbacks.
  sdk.InitSDK(devKey, appID, getConversionData ? this : nullptr);
  UMPManager* ump = UMPManager::Instance();
  if (!ump) {
    engine::Log::Error("UMPManager is missing: consent cannot be requested.");
    // Without a consent manager neither StartSDK nor InitMediation is reached from this method.
    return;
  }
  ump->InitUMP(
      [] {
        // Looked up when the callback runs, since the manager may not exist at that moment.
        if (AdsManager* m = AdsManager::Instance()) m->InitMediation();
      },
      [] { engine::Time::SetTimeScale(0.0f); },
      [] {
        // Undoes the freeze of the callback above by setting the scale to 1, not to whatever it
        // was before.
        engine::Time::SetTimeScale(1.0f);
        Attribution::Instance().StartSDK();
      });
}

void AppsflyerInitCustom::onConversionDataSuccess(const std::string& data) {
  engine::Log::Info("didReceiveConversionData: " + data);
}
void AppsflyerInitCustom::onConversionDataFail(const std::string& error) {
  engine::Log::Info("didReceiveConversionDataWithError: " + error);
}
void AppsflyerInitCustom::onAppOpenAttribution(const std::string& data) {
  engine::Log::Info("onAppOpenAttribution: " + data);
}
void AppsflyerInitCustom::onAppOpenAttributionFailure(const std::string& error) {
  engine::Log::Info("onAppOpenAttributionFailure: " + error);
}
