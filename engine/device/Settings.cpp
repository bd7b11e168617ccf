// Settings are run-scoped: each run reads the assets file and its data-folder override.
#include "engine/device/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

struct State {
  bool loaded = false;
  nlohmann::json document = nlohmann::json::object();
};

// Value returns a reference, so an absent member needs a null that outlives the call.
const nlohmann::json& Null() {
  static const nlohmann::json null;
  return null;
}

nlohmann::json ReadOverride() {
  std::filesystem::path file = DataFolder::Resolve() / "settings.json";
  ReadResult r = Files::ReadAllText(file);
  // An unreadable or absent override becomes an empty object, which changes nothing when merged.
  if (!r.ok()) return nlohmann::json::object();
  // The last two arguments turn exceptions off and allow comments in the file; malformed text then
  // comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(r.text, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("Settings override '{}' is not a JSON object; ignored", file.string());
    return nlohmann::json::object();
  }
  return doc;
}

State& Loaded() {
  State& s = RunLocal<State>();
  if (s.loaded) return s;
  // Set before the files are read, so a missing asset is reported once and not again at each
  // lookup.
  s.loaded = true;
  std::optional<nlohmann::json> base = Resources::ReadJson("Config/settings");
  if (base && base->is_object()) s.document = std::move(*base);
  else Log::Error("Settings asset 'Config/settings' is missing or not an object");
  // Objects merge member by member, arrays are replaced whole and a null removes its member:
  // {"a":1,"b":2} with {"a":3,"b":null} gives {"a":3}.
  s.document.merge_patch(ReadOverride());
  return s;
}

}  // namespace

const nlohmann::json& Settings::All() { return Loaded().document; }

const nlohmann::json& Settings::Value(std::string_view pointer) {
  const nlohmann::json& doc = All();
  // A malformed pointer, such as one without its leading slash, throws and is treated like an
  // absent member.
  try {
    nlohmann::json::json_pointer p{std::string(pointer)};
    return doc.contains(p) ? doc.at(p) : Null();
  } catch (const nlohmann::json::exception&) {
    return Null();
  }
}

std::string Settings::Text(std::string_view pointer, std::string fallback) {
  const nlohmann::json& v = Value(pointer);
  // The fallback also covers a value of another type: the number 5 is not turned into "5".
  return v.is_string() ? v.get<std::string>() : fallback;
}

bool Settings::Flag(std::string_view pointer, bool fallback) {
  const nlohmann::json& v = Value(pointer);
  return v.is_boolean() ? v.get<bool>() : fallback;
}

int64_t Settings::Number(std::string_view pointer, int64_t fallback) {
  const nlohmann::json& v = Value(pointer);
  // A number written as 3.0 is not an integer here and gives the fallback.
  return v.is_number_integer() ? v.get<int64_t>() : fallback;
}

void Settings::Patch(const nlohmann::json& patch) { Loaded().document.merge_patch(patch); }

// Drops the patches along with the document; the files are read at the next lookup. References
// obtained from All or Value must not be used past this call.
void Settings::Reload() { RunLocal<State>() = State{}; }

}  // namespace engine
