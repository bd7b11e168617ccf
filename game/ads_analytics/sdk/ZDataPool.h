// ZDataPool: the SDK's key-value store, <data>/data/Sdk/Data.txt. Each value is kept as the JSON
// text of the stored value; every operation is atomic for its key. The map is written to disk
// only by SaveData, which runs after every stop of the app.
#pragma once

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/ZConcurrentDict.h"
#include "game/ads_analytics/sdk/ZFile.h"
#include "game/ads_analytics/sdk/ZJson.h"
#include "game/ads_analytics/sdk/ZServices.h"

namespace Zelmar::ZelmarCore {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

class ZDataPool {
 public:
  static constexpr const char* DataFile = "Sdk/Data";

  // Reads the file. A missing one gives an empty store; an unreadable one too, and it is not
  // written this run; a malformed one is moved aside ("<name>.corrupt", error logged).
  ZDataPool();
  static ZDataPool& Instance();

  bool HasKey(const std::string& key) const { return cache_.Contains(key); }
  void Delete(const std::string& key) { cache_.Remove(key); }
  std::optional<std::string> GetText(const std::string& key) const { return cache_.Get(key); }
  void SetText(const std::string& key, std::string text);

  template <class T>
  void Save(const std::string& key, const T& value) {
    auto hold = cache_.LockMap(key);
    cache_.Set(key, ZJson::ToText(value));
  }

  // The stored value, or def when absent or unreadable; never writes.
  template <class T>
  T GetOrDefault(const std::string& key, T def) const {
    auto text = cache_.Get(key);
    if (!text) return def;
    return ZJson::FromText<T>(*text).value_or(std::move(def));
  }

  // The stored value; when absent or unreadable, stores valueIfNotExist and returns it.
  template <class T>
  T GetOrSet(const std::string& key, T valueIfNotExist) {
    auto hold = cache_.LockMap(key);
    if (auto text = cache_.Get(key))
      if (auto value = ZJson::FromText<T>(*text)) return *value;
    cache_.Set(key, ZJson::ToText(valueIfNotExist));
    return valueIfNotExist;
  }

  // f(hasValue, value) -> new value, stored; a null nullable number removes the key.
  template <class T, class F>
  T Compute(const std::string& key, F&& f) {
    auto hold = cache_.LockMap(key);
    std::optional<T> current;
    if (auto text = cache_.Get(key)) current = ZJson::FromText<T>(*text);
    T next = current ? f(true, *current) : f(false, T{});
    Store(key, next);
    return next;
  }

  // Stores producer() when the key is absent; returns (existed, value).
  template <class T, class F>
  std::pair<bool, T> ComputeIfAbsent(const std::string& key, F&& producer) {
    auto hold = cache_.LockMap(key);
    if (auto text = cache_.Get(key))
      if (auto value = ZJson::FromText<T>(*text)) return {true, *value};
    T made = producer();
    cache_.Set(key, ZJson::ToText(made));
    return {false, made};
  }

  // When present, replaces the value with f(value); a throw while reading or computing removes
  // the key. Returns (existed, new value).
  template <class T, class F>
  std::pair<bool, T> ComputeIfPresent(const std::string& key, F&& f) {
    auto hold = cache_.LockMap(key);
    auto text = cache_.Get(key);
    if (!text) return {false, T{}};
    try {
      T value = nlohmann::json::parse(*text).get<T>();
      T next = f(value);
      cache_.Set(key, ZJson::ToText(next));
      return {true, next};
    } catch (...) {
      engine::Log::Warning("SDK value '{}' could not be updated and is removed: {}", key, engine::CaughtText());
      cache_.Erase(key);
      return {true, T{}};
    }
  }

  // Runs action with the parsed value when the key is present and readable.
  template <class T, class F>
  void ComputeIfPresentDo(const std::string& key, F&& action) {
    auto hold = cache_.LockMap(key);
    if (auto text = cache_.Get(key))
      if (auto value = ZJson::FromText<T>(*text)) action(*value);
  }

  // The key's lock, for callers that combine several operations on one key.
  auto LockKey(const std::string& key) { return cache_.LockMap(key); }

  void SaveData();  // writes the whole map to the file (not when it could not be read at start)
  void OnPostStop() { SaveData(); }

  // The store's terminal service: saves the one instance after each stop.
  class Terminal : public ITerminalService {
   public:
    void OnPostStop() override { ZDataPool::Instance().OnPostStop(); }
  };

 private:
  template <class T>
  void Store(const std::string& key, const T& value) {
    if constexpr (IsOptional<T>::value) {
      if (!value && std::is_arithmetic_v<typename T::value_type>) {
        cache_.Erase(key);
        return;
      }
    }
    cache_.Set(key, ZJson::ToText(value));
  }

  ZConcurrentDict<std::string, std::string> cache_;
  ZFile file_;
  std::mutex saveMutex_;
  bool held_ = false;  // the file could not be read at start
};

}  // namespace Zelmar::ZelmarCore
