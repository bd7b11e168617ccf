// FullScreenAds: one full-screen format of the ad-mediation stand-in (interstitial, rewarded,
// app-open): load, ready, show. A show runs: displayed, revenue paid, clicked (if scripted),
// then the presentation; when it closes: reward received (rewarded, watched to the end), hidden.
// A failed display raises display failed only. Every callback is posted to the main thread.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/sdk/AdTypes.h"

namespace engine::sdk {

class FullScreenAds {
 public:
  explicit FullScreenAds(AdFormat format) : format_(format) {}

  void Load(const std::string& adUnitId);
  bool IsReady(const std::string& adUnitId) const;
  void Show(const std::string& adUnitId, const std::string& placement = {});

  AdEvents events;
  AdScript script;
  bool initialized = false;  // set by the mediation; loads before it fail

 private:
  enum class UnitState { Empty, Loading, Ready, Showing };
  AdInfo InfoFor(const std::string& adUnitId, const std::string& placement) const;
  void Close(const std::string& adUnitId, const AdInfo& info, bool watchedToEnd);

  AdFormat format_;
  std::map<std::string, UnitState> units_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // posted callbacks check it
};

}  // namespace engine::sdk
