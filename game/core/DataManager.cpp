/*
 * Routes save, load and delete requests to the storage registered under a key. An unknown key is
 * logged and answered with an already finished task, so callers await one kind of result in every
 * case.
 */
#include "game/core/DataManager.h"

namespace {
constexpr const char* kUnknownStorage = "Type is not added to data storage";
}

void DataManager::AddStorage(std::shared_ptr<IDataStorage> storage) {
  if (!storage) return;
  // A storage with a key already in use replaces the earlier one. std::move is only a cast here,
  // so the pointer is still valid when StorageKey is read.
  m_dataStorage[storage->StorageKey()] = std::move(storage);
}

IDataStorage* DataManager::Find(const std::string& storageKey) {
  auto it = m_dataStorage.find(storageKey);
  // The map keeps ownership; the returned pointer is only borrowed.
  return it == m_dataStorage.end() ? nullptr : it->second.get();
}

void DataManager::Delete(const std::string& storageKey, const std::string& savedKey,
                         std::function<void(bool)> onComplete) {
  RunTask<bool>(DeleteAsync(storageKey, savedKey), std::move(onComplete));
}

engine::Task<bool> DataManager::SaveTextAsync(const std::string& storageKey, const std::string& savedKey,
                                              std::string text) {
  IDataStorage* storage = Find(storageKey);
  if (!storage) {
    engine::Log::Error(kUnknownStorage);
    return engine::Task<bool>::FromResult(false);
  }
  return storage->SaveAsync(savedKey, std::move(text));
}

engine::Task<std::optional<nlohmann::json>> DataManager::LoadJsonAsync(const std::string& storageKey,
                                                                       const std::string& savedKey) {
  IDataStorage* storage = Find(storageKey);
  if (!storage) {
    engine::Log::Error(kUnknownStorage);
    // Callers receive the same empty result as for a record that does not exist; only the log
    // tells them apart.
    return engine::Task<std::optional<nlohmann::json>>::FromResult(std::nullopt);
  }
  return storage->LoadAsync(savedKey);
}

engine::Task<bool> DataManager::DeleteAsync(const std::string& storageKey, const std::string& savedKey) {
  IDataStorage* storage = Find(storageKey);
  if (!storage) {
    engine::Log::Error(kUnknownStorage);
    return engine::Task<bool>::FromResult(false);
  }
  return storage->DeleteAsync(savedKey);
}
