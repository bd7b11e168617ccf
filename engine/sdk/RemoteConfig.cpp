// Remote configuration: fetch fills a pending document, activation makes it the active values.
#include "engine/sdk/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/RunLocal.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/sdk/CallLog.h"

namespace engine::sdk {

namespace {
constexpr const char* kSdk = "remoteConfig";

std::string Lower(std::string s) {
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char may hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

bool ConfigValue::BooleanValue() const {
  if (raw_.is_boolean()) return raw_.get<bool>();
  if (raw_.is_number()) return raw_.get<double>() != 0.0;
  if (raw_.is_string()) {
    std::string s = Lower(raw_.get<std::string>());
    // Any other text is false, including "2", although the number 2 is true.
    return s == "true" || s == "1" || s == "yes" || s == "on";
  }
  return false;
}

int64_t ConfigValue::LongValue() const {
  if (raw_.is_number_integer()) return raw_.get<int64_t>();
  if (raw_.is_number()) {
    // Saturates beyond the 64-bit range; a cast there would be undefined.
    double d = raw_.get<double>();
    // NaN fails both comparisons below and would reach the cast, so it is handled first.
    if (std::isnan(d)) return 0;
    // The bound is 2^63, which a double holds exactly while the largest int64_t is not
    // representable, hence >=. The lower bound -2^63 does fit in int64_t, hence < there.
    if (d >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (d < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
  }
  if (raw_.is_boolean()) return raw_.get<bool>() ? 1 : 0;
  if (raw_.is_string()) {
    try {
      // Parsing stops at the first character that does not fit: "12abc" gives 12 and "3.9" gives
      // 3. Text with no leading number, or one out of range, throws and becomes 0.
      return std::stoll(raw_.get<std::string>());
    } catch (const std::exception&) {
      return 0;
    }
  }
  return 0;
}

double ConfigValue::DoubleValue() const {
  if (raw_.is_number()) return raw_.get<double>();
  if (raw_.is_string()) {
    try {
      return std::stod(raw_.get<std::string>());
    } catch (const std::exception&) {
      return 0.0;
    }
  }
  return 0.0;
}

std::string ConfigValue::StringValue() const {
  // Strings are returned as they are because dump would put them in quotes; other values become
  // JSON text, such as 5 or true.
  if (raw_.is_string()) return raw_.get<std::string>();
  if (raw_.is_null()) return {};
  return raw_.dump();
}

const ConfigValue& ConfigValues::At(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
  return it->second;
}

RemoteConfig& RemoteConfig::Instance() { return RunLocal<RemoteConfig>(); }

Task<void> RemoteConfig::SetDefaultsAsync(std::map<std::string, nlohmann::json> defaults) {
  nlohmann::ordered_json keys = nlohmann::ordered_json::array();
  for (const auto& [key, value] : defaults) keys.push_back(key);
  CallLog::Record(kSdk, "SetDefaultsAsync", {{"keys", keys}});
  // The new defaults replace the earlier set as a whole; they are not merged with it.
  defaults_ = std::move(defaults);
  // Defaults are readable from here on, before the task completes. A key that is already active
  // keeps its value, so a default does not cover an activated remote one.
  for (const auto& [key, value] : defaults_)
    if (!active_.Contains(key)) active_.Set(key, ConfigValue(value, ValueSource::DefaultValue));
  TaskSource<void> source;
  PostCallback(kSdk, [source]() mutable { source.SetResult(); });
  return source.task();
}

nlohmann::json RemoteConfig::FetchedDocument() const {
  nlohmann::json doc = nlohmann::json::object();
  if (script.values) {
    // Scripted values take the place of both files, which are then not read.
    doc = *script.values;
  } else {
    if (std::optional<nlohmann::json> base = Resources::ReadJson("Config/remote-config"); base && base->is_object())
      doc = *base;
    ReadResult local = Files::ReadAllText(DataFolder::Resolve() / "remote-config.json");
    if (local.ok()) {
      // The flags turn off exceptions and allow comments. Malformed text yields a discarded value,
      // which is not an object, so the local file is then ignored.
      nlohmann::json patch = nlohmann::json::parse(local.text, nullptr, false, true);
      // Merge patch rules apply: nested objects merge and null removes a key. A base of a=1, b=2
      // patched with b=null, c=3 leaves a=1, c=3.
      if (patch.is_object()) doc.merge_patch(patch);
    }
  }
  // Done after the merge, so a missing key is gone whichever source supplied it.
  for (const std::string& key : script.missingKeys) doc.erase(key);
  return doc;
}

Task<void> RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
  CallLog::Record(kSdk, "FetchAsync", {{"cacheExpirationSeconds", cacheExpiration.count()}});
  TaskSource<void> source;
  bool succeeds = script.fetch == FetchOutcome::Success;
  // The document is built at the call, so later changes to the script or the files do not affect a
  // fetch under way.
  nlohmann::json doc = succeeds ? FetchedDocument() : nlohmann::json();
  PostCallback(
      kSdk,
      [this, source, succeeds, doc]() mutable {
        // A failed fetch updates the time as well, so fetchTime alone does not mean that values
        // arrived.
        info_.fetchTime = Clock::UtcNow();
        if (!succeeds) {
          info_.lastFetchStatus = LastFetchStatus::Failure;
          source.SetException(std::make_exception_ptr(std::runtime_error("Remote configuration fetch failed")));
          return;
        }
        info_.lastFetchStatus = LastFetchStatus::Success;
        // The values stay pending until ActivateAsync. A newer successful fetch replaces them,
        // while a failed one leaves them in place.
        fetched_ = std::move(doc);
        source.SetResult();
      },
      script.delaySeconds);
  return source.task();
}

Task<bool> RemoteConfig::ActivateAsync() {
  CallLog::Record(kSdk, "ActivateAsync");
  bool activated = fetched_.has_value();
  if (fetched_) {
    ConfigValues next;
    // Built afresh with defaults first and remote values over them. A key that is no longer
    // fetched therefore falls back to its default, or disappears if it has none.
    for (const auto& [key, value] : defaults_) next.Set(key, ConfigValue(value, ValueSource::DefaultValue));
    for (const auto& [key, value] : fetched_->items()) next.Set(key, ConfigValue(value, ValueSource::RemoteValue));
    active_ = std::move(next);
    // Clearing the pending document makes another activation report false until a new fetch
    // succeeds.
    fetched_.reset();
  }
  TaskSource<bool> source;
  PostCallback(kSdk, [source, activated]() mutable { source.SetResult(activated); });
  return source.task();
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
  // The check avoids the exception At throws. The empty value reads as false, 0 or empty text, and
  // its source is StaticValue.
  return active_.Contains(key) ? active_.At(key) : ConfigValue();
}

}  // namespace engine::sdk
