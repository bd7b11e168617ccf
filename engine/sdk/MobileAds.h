// MobileAds: the mobile ads SDK stand-in's entry: initialization with its completion, the
// published test ad units (from the settings), and the per-ad-unit script that banner views and
// native overlay ads answer from. Run-scoped; main thread; callbacks posted.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/sdk/MobileAdsTypes.h"

namespace engine::sdk {

struct AdapterStatus {
  std::string name;
  bool ready = true;
  std::string description;
};

struct InitializationStatus {
  std::vector<AdapterStatus> adapters;
};

enum class TestAdUnit { AdaptiveBanner, Banner, NativeOverlay };

// What the loads of one ad unit do; tests change it before the calls it should govern.
struct MobileAdScript {
  std::deque<bool> fills;  // outcomes of the next loads (true: filled); then defaultFill
  bool defaultFill = true;
  double loadDelaySeconds = 0.0;
  int64_t paidMicros = 1500;  // per impression; negative: no paid event
  std::string currencyCode = "USD";
  AdValuePrecision precision = AdValuePrecision::Precise;
  bool servedByAdapter = true;  // false: the response names no loaded adapter
  std::string adSourceId = "local-source-id";
  std::string adSourceName = "Local Test Network";
  bool clicked = false;  // the viewer clicks each impression: clicked, opened, closed
};

// One scripted load's answer.
struct ScriptedLoad {
  bool filled = false;
  double delaySeconds = 0.0;
  ResponseInfo response;
  std::optional<AdValue> paid;
  bool clicked = false;
};

class MobileAds {
 public:
  static MobileAds& Instance();

  void Initialize(std::function<void(const InitializationStatus&)> done);  // done follows, posted
  bool IsInitialized() const { return initialized_; }
  static std::string TestAdUnitId(TestAdUnit unit);  // "/mobileAds/testUnits/…" of the settings

  MobileAdScript& ScriptFor(const std::string& adUnitId) { return scripts_[adUnitId]; }
  ScriptedLoad TakeLoad(const std::string& adUnitId);  // consumes one scripted fill

  struct InitScript {
    double delaySeconds = 0.0;
    std::vector<AdapterStatus> adapters{{"LocalTestAdapter", true, "ready"}};
  } initScript;

 private:
  bool initialized_ = false;
  std::map<std::string, MobileAdScript> scripts_;
  int responses_ = 0;
};

}  // namespace engine::sdk
