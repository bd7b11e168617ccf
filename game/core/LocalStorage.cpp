#include "game/core/LocalStorage.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/io/SaveGuard.h"

std::filesystem::path LocalStorage::GetDirectoryPath() const { return engine::DataFolder::Path() / m_StorageKey; }

std::filesystem::path LocalStorage::GetFilePath(const std::string& savedKey) const {
  return std::filesystem::path(engine::DataFolder::Path().string() + "/" + m_StorageKey + "/" + savedKey + ".json");
}

void LocalStorage::EnsureDirectoryExists(const std::filesystem::path& directoryPath) {
  if (!engine::Files::DirectoryExists(directoryPath) && !engine::Files::CreateDirectory(directoryPath))
    throw std::runtime_error("cannot create " + directoryPath.string());
}

engine::Task<bool> LocalStorage::SaveAsync(std::string savedKey, std::string text) {
  EnsureDirectoryExists(GetDirectoryPath());
  bool written = co_await engine::Files::WriteAllTextAsync(GetFilePath(savedKey), std::move(text));
  if (!written) throw std::runtime_error("cannot write " + GetFilePath(savedKey).string());
  co_return true;
}

engine::Task<std::optional<nlohmann::json>> LocalStorage::LoadAsync(std::string savedKey) {
  auto path = GetFilePath(savedKey);
  // Exists waits for the path's pending writes, so a load right after a save reads it.
  if (!engine::Files::Exists(path)) co_return std::nullopt;
  engine::ReadResult read = co_await engine::Files::ReadAllTextAsync(path);
  if (read.status == engine::ReadStatus::Missing) co_return std::nullopt;
  if (!read.ok()) {
    // Never replaced by the caller's default: the run stops and the file stays as it is.
    engine::SaveGuard::Stop(path, read.error);
    throw std::runtime_error("cannot read " + path.string() + ": " + read.error);
  }
  auto doc = engine::JsonFile::Parse(read.text);
  if (!doc.ok()) {
    // Kept aside, never overwritten: the caller starts again from its default record.
    engine::JsonFile::MoveAside(path, doc.error);
    co_return std::nullopt;
  }
  co_return std::move(doc.value);
}

engine::Task<bool> LocalStorage::DeleteAsync(std::string savedKey) {
  // In order after the path's pending saves, so a save still on its way is deleted too.
  engine::Files::Delete(GetFilePath(savedKey));
  co_return true;
}

void LocalStorage::Quarantine(const std::string& savedKey, const std::string& reason) {
  engine::JsonFile::MoveAside(GetFilePath(savedKey), reason);
}
