// LocalStorage: a folder "<persistent>/<storage key>/" of pretty-printed JSON files, one per
// saved key, read and written asynchronously with continuations on the main thread.
#pragma once

#include <filesystem>
#include <string>

#include "game/core/IDataStorage.h"

class LocalStorage : public IDataStorage {
 public:
  explicit LocalStorage(std::string storageKey) : m_StorageKey(std::move(storageKey)) {}

  std::string StorageKey() const override { return m_StorageKey; }
  engine::Task<bool> SaveAsync(std::string savedKey, std::string text) override;
  engine::Task<std::optional<nlohmann::json>> LoadAsync(std::string savedKey) override;
  engine::Task<bool> DeleteAsync(std::string savedKey) override;
  void Quarantine(const std::string& savedKey, const std::string& reason) override;

  std::filesystem::path GetDirectoryPath() const;
  std::filesystem::path GetFilePath(const std::string& savedKey) const;

 private:
  static void EnsureDirectoryExists(const std::filesystem::path& directoryPath);
  std::string m_StorageKey;
};
