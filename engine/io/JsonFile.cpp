/*
 * Turns text into JSON and back for saved files and assets, with parse and dump exceptions caught
 * here and returned as a status, false or nullopt. Saved files go through Files, and moving one
 * aside uses the same per-path queue.
 */
#include "engine/io/JsonFile.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PathQueue.h"

namespace engine {

JsonResult JsonFile::Parse(std::string_view text) {
  JsonResult r;
  try {
    r.value = nlohmann::json::parse(text.begin(), text.end());
    r.status = JsonStatus::Ok;
  } catch (const nlohmann::json::exception& e) {
    r.status = JsonStatus::Malformed;
    r.error = e.what();
  }
  return r;
}

JsonResult JsonFile::ReadSaved(const Path& path) {
  ReadResult file = Files::ReadAllText(path);
  switch (file.status) {
    case ReadStatus::Missing: return {JsonStatus::Missing, {}, {}};
    case ReadStatus::Error: return {JsonStatus::ReadError, {}, file.error};
    case ReadStatus::Ok: break;
  }
  // An existing but empty file gets here, and since empty text is not valid JSON it ends as
  // Malformed, not Missing.
  return Parse(file.text);
}

JsonResult JsonFile::ReadSavedOrMoveAside(const Path& path) {
  JsonResult r = ReadSaved(path);
  // A file with a ReadError stays in place, as its content may be intact.
  if (r.status == JsonStatus::Malformed) MoveAside(path, r.error);
  return r;
}

JsonFile::Path JsonFile::CorruptPathFor(const Path& path) {
  Path corrupt = path;
  // Appended to the whole name: prefs.json becomes prefs.json.corrupt.
  corrupt += ".corrupt";
  return corrupt;
}

bool JsonFile::MoveAside(const Path& path, std::string_view reason) {
  Path corrupt = CorruptPathFor(path);
  std::error_code ec;
  PathQueue::RunNow(path, [&] { std::filesystem::rename(path, corrupt, ec); });
  if (ec) {
    Log::Error("Malformed '{}' ({}) could not be moved aside: {}", path.string(), reason, ec.message());
    return false;
  }
  Log::Error("Malformed '{}' ({}), moved aside to '{}'", path.string(), reason, corrupt.string());
  return true;
}

bool JsonFile::WriteSaved(const Path& path, const nlohmann::json& value, int indent) {
  std::string text;
  try {
    // Serialised in full before the file is touched, so a failure leaves the old content.
    text = value.dump(indent);
  } catch (const nlohmann::json::exception& e) {  // invalid UTF-8 in a string
    Log::Error("Could not write '{}': {}", path.string(), e.what());
    return false;
  }
  return Files::WriteAllText(path, text);
}

std::optional<nlohmann::json> JsonFile::ParseAsset(std::string_view text, std::string_view source) {
  try {
    // The arguments after the text mean no callback, exceptions on and comments skipped.
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Malformed JSON in asset '{}': {}", source, e.what());
    return std::nullopt;
  }
}

}  // namespace engine
