// RemoteConfig: the remote-configuration stand-in: defaults, fetch (with a cache expiry),
// fetch information, activation, and typed values. Values come from assets
// "Config/remote-config.json" overridden by <data>/remote-config.json, or from the test script.
// Run-scoped; main thread; tasks complete on the main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Task.h"

namespace engine::sdk {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };
enum class LastFetchStatus { Success, Failure, Pending };

class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(nlohmann::json raw, ValueSource source) : raw_(std::move(raw)), source_(source) {}
  bool BooleanValue() const;  // true, "true"/"1"/"yes"/"on", or a non-zero number
  int64_t LongValue() const;  // numbers truncated; numeric text parsed; otherwise 0
  double DoubleValue() const;
  std::string StringValue() const;
  ValueSource Source() const { return source_; }

 private:
  nlohmann::json raw_;
  ValueSource source_ = ValueSource::StaticValue;
};

// Active values by key; At fails on an absent key, as the game's lookups expect.
class ConfigValues {
 public:
  const ConfigValue& At(const std::string& key) const;  // throws std::out_of_range
  bool Contains(const std::string& key) const { return values_.count(key) != 0; }
  std::size_t size() const { return values_.size(); }
  void Set(const std::string& key, ConfigValue value) { values_[key] = std::move(value); }
  const std::map<std::string, ConfigValue>& items() const { return values_; }

 private:
  std::map<std::string, ConfigValue> values_;
};

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  std::chrono::system_clock::time_point fetchTime{};
};

class RemoteConfig {
 public:
  static RemoteConfig& Instance();

  Task<void> SetDefaultsAsync(std::map<std::string, nlohmann::json> defaults);
  // Faults with std::runtime_error when the scripted fetch fails.
  Task<void> FetchAsync(std::chrono::seconds cacheExpiration);
  ConfigInfo Info() const { return info_; }
  Task<bool> ActivateAsync();  // true when fetched values were activated
  const ConfigValues& AllValues() const { return active_; }
  ConfigValue GetValue(const std::string& key) const;  // a static (empty) value when absent

  enum class FetchOutcome { Success, Failure };
  struct Script {
    FetchOutcome fetch = FetchOutcome::Success;
    std::optional<nlohmann::json> values;  // instead of the files
    std::vector<std::string> missingKeys;  // removed from what is fetched
    double delaySeconds = 0.0;
  } script;

 private:
  nlohmann::json FetchedDocument() const;

  std::map<std::string, nlohmann::json> defaults_;
  std::optional<nlohmann::json> fetched_;
  ConfigValues active_;
  ConfigInfo info_;
};

}  // namespace engine::sdk
