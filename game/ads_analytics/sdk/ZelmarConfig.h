// ZelmarConfig: the A/B configuration of the run. Typed records are read by member name from the
// stored answer's "configs" and cached until the next successful web update; the web update is
// the third start step (ZConfigInit).
#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/ExecState.h"
#include "game/ads_analytics/sdk/ZEvent.h"
#include "game/ads_analytics/sdk/ZRun.h"
#include "game/ads_analytics/sdk/ZServices.h"

namespace Zelmar::ZelmarCore {

class ZelmarConfig {
 public:
  // The record of type T (its from_json keeps defaults for missing members); a value that does
  // not convert gives all defaults and an error log line.
  template <class T>
  static T Instance() {
    auto& s = S();
    std::lock_guard lock(s.cacheMutex);
    auto it = s.cache.find(std::type_index(typeid(T)));
    if (it != s.cache.end()) return *static_cast<T*>(it->second.get());
    auto made = std::make_shared<T>();
    try {
      *made = nlohmann::json::parse(ConfigsText()).get<T>();
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
      *made = T{};
    }
    s.cache[std::type_index(typeid(T))] = made;
    return *made;
  }
  static void ClearCache();

  static std::mutex& Locker();  // guards the answer's swap and AbTestingString; never held across a request
  static ExecState UpdateFromNet();
  static ZEvent& OnUpdateFromNet();  // raised on the main thread after a successful update
  static std::string RunningAbTesting();
  static std::string AbTestingString();  // "name:value" joined by "_"; kept until the next update

  // The web update (runs on a worker thread); never throws. A second update waits for the first.
  static void UpdateFromWeb();

 private:
  struct State {
    std::mutex cacheMutex;
    std::unordered_map<std::type_index, std::shared_ptr<void>> cache;
    std::mutex locker;
    std::mutex updating;  // held by the running web update, so two never interleave
    std::atomic<ExecState> updateFromNet{ExecState::NotStarted};
    ZEvent onUpdateFromNet;
    bool abBuilt = false;
    std::string abTestingString;
  };
  static State& S() { return ZRun::Current().Get<State>(); }
  static std::string ConfigsText();
};

// The third start step: schedules the web update as a job and waits for it to end.
class ZConfigInit : public IZInit {
 public:
  engine::Routine Init() override;
};

}  // namespace Zelmar::ZelmarCore
