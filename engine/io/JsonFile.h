// JsonFile: the JSON conventions of saved data and assets. Saved files are read strictly and
// report Missing, ReadError, Malformed or Ok (malformed is never reported as missing); a
// malformed file can be moved aside to "<name>.corrupt". Asset JSON allows comments.
// Records declare their fields with NLOHMANN_DEFINE_TYPE_*_WITH_DEFAULT, so missing fields keep
// their defaults and unknown members are ignored.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

enum class JsonStatus { Ok, Missing, ReadError, Malformed };

struct JsonResult {
  JsonStatus status = JsonStatus::Missing;
  nlohmann::json value;  // the document when Ok
  std::string error;     // the cause when ReadError or Malformed
  bool ok() const { return status == JsonStatus::Ok; }
};

template <class T>
struct RecordResult {
  JsonStatus status = JsonStatus::Missing;
  T value{};  // the record when Ok, else a default one
  std::string error;
  bool ok() const { return status == JsonStatus::Ok; }
};

class JsonFile {
 public:
  using Path = std::filesystem::path;

  static JsonResult Parse(std::string_view text);  // strict: no comments, no trailing data
  static JsonResult ReadSaved(const Path& path);
  // ReadSaved, and a malformed file is moved aside (error logged); the status stays Malformed.
  static JsonResult ReadSavedOrMoveAside(const Path& path);
  // Renames path to "<path>.corrupt" (replacing an older one) and logs an error with the reason.
  static bool MoveAside(const Path& path, std::string_view reason);
  static Path CorruptPathFor(const Path& path);
  // Writes atomically; indent < 0 is compact.
  static bool WriteSaved(const Path& path, const nlohmann::json& value, int indent = -1);

  // Asset JSON with comments allowed; an error naming the source is logged when malformed.
  static std::optional<nlohmann::json> ParseAsset(std::string_view text, std::string_view source);

  // Converts a document into a record; a member of the wrong type is an error, not an exception.
  template <class T>
  static bool ToRecord(const nlohmann::json& value, T& out, std::string* error = nullptr) {
    try {
      T record{};
      value.get_to(record);
      out = std::move(record);
      return true;
    } catch (const nlohmann::json::exception& e) {
      if (error) *error = e.what();
      return false;
    }
  }
  // A saved record: a document that does not convert is Malformed.
  template <class T>
  static RecordResult<T> ReadRecord(const Path& path, bool moveAsideWhenMalformed = true) {
    JsonResult doc = ReadSaved(path);
    RecordResult<T> r{doc.status, T{}, doc.error};
    if (doc.ok() && !ToRecord(doc.value, r.value, &r.error)) r.status = JsonStatus::Malformed;
    if (r.status == JsonStatus::Malformed && moveAsideWhenMalformed) MoveAside(path, r.error);
    return r;
  }
};

}  // namespace engine
