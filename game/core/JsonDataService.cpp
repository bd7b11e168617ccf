/*
 * Stores each record as one JSON file under the data folder. Both SaveJson overloads end in
 * SaveText, and both loads go through ReadRecordFile, so write failures and unreadable files are
 * each handled in one place. Loads answer with an empty optional whenever there is no usable
 * document, and callers cannot tell from it which case occurred.
 */
#include "game/core/JsonDataService.h"

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/io/SaveGuard.h"

std::filesystem::path JsonDataService::FullPath(const std::string& relativePath) {
  // Joined as text because the path operator/ would drop the data folder if relativePath began
  // with a slash.
  return std::filesystem::path(engine::DataFolder::Path().string() + "/" + relativePath);
}

bool JsonDataService::SaveJson(const std::string& relativePath, const nlohmann::json& data) {
  return SaveText(relativePath, data.dump());
}

bool JsonDataService::SaveJson(const std::string& relativePath, const nlohmann::ordered_json& data) {
  return SaveText(relativePath, data.dump());
}

bool JsonDataService::SaveText(const std::string& relativePath, const std::string& text) {
  auto path = FullPath(relativePath);
  try {
    // The folder is created only when the file does not exist yet, since an existing file proves
    // its folder. Both failures throw so that the single catch below logs them and turns them into
    // false.
    if (!engine::Files::Exists(path) && !engine::Files::CreateDirectory(path.parent_path()))
      throw std::runtime_error("cannot create the folder " + path.parent_path().string());
    // Records saved on every change: atomic now, flushed to disk by a worker.
    if (!engine::Files::WriteAllText(path, text, engine::Durability::Deferred))
      throw std::runtime_error("cannot write " + path.string());
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Unable to save data due to: ") + e.what());
    return false;
  }
}

namespace {
// A record that exists but cannot be read is never replaced by a default one: the run stops.
engine::JsonResult ReadRecordFile(const std::filesystem::path& path) {
  auto doc = engine::JsonFile::ReadSavedOrMoveAside(path);
  // Only a read error stops the run; a missing or malformed file passes through with its status
  // for the caller to sort out.
  if (doc.status == engine::JsonStatus::ReadError) engine::SaveGuard::Stop(path, doc.error);
  return doc;
}
}  // namespace

std::optional<nlohmann::json> JsonDataService::LoadJson(const std::string& relativePath) {
  auto path = FullPath(relativePath);
  auto doc = ReadRecordFile(path);
  switch (doc.status) {
    case engine::JsonStatus::Ok: return std::move(doc.value);
    case engine::JsonStatus::Missing: engine::Log::Info("Load data failed! File is not exists!"); return std::nullopt;
    default: return std::nullopt;  // malformed (moved aside, logged) or unreadable (held, run stopping)
  }
}

std::optional<std::vector<nlohmann::json>> JsonDataService::LoadListJson(const std::string& relativePath,
                                                                         const std::string& typeName) {
  auto path = FullPath(relativePath);
  auto doc = ReadRecordFile(path);
  if (doc.status == engine::JsonStatus::Missing) {
    engine::Log::Info("Load data from " + path.string() + " failed! File is not exists!");
    return std::nullopt;
  }
  if (!doc.ok()) return std::nullopt;
  // The list must sit inside an object: {"Items": [1, 2]} gives two elements, while a bare [1, 2]
  // gives nothing. Such a well-formed file of the wrong shape is logged and left in place.
  auto items = doc.value.is_object() ? doc.value.find("Items") : doc.value.end();
  if (!doc.value.is_object() || items == doc.value.end() || !items->is_array()) {
    engine::Log::Info("Data of type {0} is not array", typeName);
    return std::nullopt;
  }
  return items->get<std::vector<nlohmann::json>>();
}

void JsonDataService::MoveAside(const std::string& relativePath, const std::string& reason) {
  engine::JsonFile::MoveAside(FullPath(relativePath), reason);
}
