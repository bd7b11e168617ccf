// Test support for the ads and analytics facades: a harness with the game's types, analytics
// made ready, and readers of the SDK stand-ins' call logs.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/sdk/CallLog.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/FirebaseAnalyticHandle.h"

namespace adstest {

// Names of the events logged to one SDK ("analytics" LogEvent, "attribution" SendEvent).
inline std::vector<std::string> Events(const char* sdk, const char* call) {
  std::vector<std::string> out;
  for (const auto& c : engine::sdk::CallLog::Of(sdk))
    if (c.call == call) out.push_back(c.args["name"].get<std::string>());
  return out;
}
inline std::vector<std::string> AnalyticsEvents() { return Events("analytics", "LogEvent"); }
inline std::vector<std::string> AttributionEvents() { return Events("attribution", "SendEvent"); }

// The parameters of the last analytics event of a name.
inline nlohmann::ordered_json LastParameters(const std::string& name) {
  nlohmann::ordered_json found;
  for (const auto& c : engine::sdk::CallLog::Of("analytics"))
    if (c.call == "LogEvent" && c.args["name"] == name) found = c.args["parameters"];
  return found;
}

class AdsFixture : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  // Creates the analytics handle and reports the platform available.
  FirebaseAnalyticHandle* MakeAnalyticsReady() {
    auto* h = engine::GameObject::Create("Analytics")->AddComponent<FirebaseAnalyticHandle>();
    h->InitSdkFirebase(engine::sdk::DependencyStatus::Available);
    return h;
  }
  // Activates these remote values as the fetched configuration.
  void Activate(nlohmann::ordered_json values) {
    auto& rc = engine::sdk::RemoteConfig::Instance();
    rc.script.values = std::move(values);
    rc.FetchAsync(std::chrono::seconds(0));
    h.Frames(3);
    rc.ActivateAsync();
    h.Frames(3);
  }
  engine::testing::Harness h;
};

}  // namespace adstest
