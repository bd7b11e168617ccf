// DataManager: the registry of named save storages. Save, Load and Delete start the work and
// return at once; the callback runs on the main thread — inside the call when no file work is
// needed (unknown storage, a missing file, delete). A failed operation calls no callback and is
// logged as an error; a record that cannot be written as JSON is logged and calls back with false.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "game/core/IDataStorage.h"
#include "game/core/Singleton.h"

class DataManager : public Qo::Singleton<DataManager> {
 public:
  void AddStorage(std::shared_ptr<IDataStorage> storage);

  template <class T>
  void Save(const std::string& storageKey, const std::string& savedKey, const T& data,
            std::function<void(bool)> onComplete = {}) {
    RunTask<bool>(SaveAsync(storageKey, savedKey, data), std::move(onComplete));
  }
  // The record, or nothing (std::nullopt) when there is none.
  template <class T>
  void Load(const std::string& storageKey, const std::string& savedKey,
            std::function<void(std::optional<T>)> onComplete = {}) {
    RunTask<std::optional<T>>(LoadAsync<T>(storageKey, savedKey), std::move(onComplete));
  }
  void Delete(const std::string& storageKey, const std::string& savedKey, std::function<void(bool)> onComplete = {});

  // Waits for the task and calls onSuccess with its value; a failure ends it without a callback,
  // logged as an error.
  template <class T>
  engine::Task<> RunTask(engine::Task<T> task, std::function<void(T)> onSuccess) {
    try {
      T value = co_await task;
      if (onSuccess) onSuccess(std::move(value));
    } catch (const std::exception& e) {
      engine::Log::Error("Save storage operation failed: {}", e.what());
    } catch (...) {
      engine::Log::Error("Save storage operation failed: an unknown exception");
    }
  }

  template <class T>
  engine::Task<bool> SaveAsync(const std::string& storageKey, const std::string& savedKey, const T& data) {
    // The record is captured as text now; later changes to it do not reach this write.
    std::string text;
    try {
      text = nlohmann::json(data).dump(4);
    } catch (const nlohmann::json::exception& e) {  // a text that is not valid UTF-8
      engine::Log::Error("Could not save '{}' in '{}': {}", savedKey, storageKey, e.what());
      return engine::Task<bool>::FromResult(false);
    }
    return SaveTextAsync(storageKey, savedKey, std::move(text));
  }
  template <class T>
  engine::Task<std::optional<T>> LoadAsync(std::string storageKey, std::string savedKey) {
    std::optional<nlohmann::json> doc = co_await LoadJsonAsync(storageKey, savedKey);
    if (!doc) co_return std::nullopt;
    try {
      co_return doc->template get<T>();
    } catch (const nlohmann::json::exception& e) {
      // A record of the wrong shape counts as malformed: kept aside, the default applies.
      if (IDataStorage* storage = Find(storageKey)) storage->Quarantine(savedKey, e.what());
      co_return std::nullopt;
    }
  }
  engine::Task<bool> DeleteAsync(const std::string& storageKey, const std::string& savedKey);

  engine::Task<bool> SaveTextAsync(const std::string& storageKey, const std::string& savedKey, std::string text);
  engine::Task<std::optional<nlohmann::json>> LoadJsonAsync(const std::string& storageKey, const std::string& savedKey);

 private:
  IDataStorage* Find(const std::string& storageKey);
  std::map<std::string, std::shared_ptr<IDataStorage>> m_dataStorage;
};
