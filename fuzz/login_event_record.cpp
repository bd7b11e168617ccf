// Feeds arbitrary bytes to the login calendar's record reader: a document that parses gives a
// record or nothing, never throws; a record read back from its own text is the same record, its
// count never negative; any stored day text gives an instant or nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/io/JsonFile.h"
#include "game/events/LoginEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)LoginEvent::ReadDay(text);
  auto doc = engine::JsonFile::Parse(text);
  if (!doc.ok()) return 0;
  std::optional<LoginEvent> record = LoginEvent::FromJson(doc.value);
  if (!record) return 0;
  if (record->Process < 0) std::abort();
  if (record->LastClaimedDate) {
    try {
      // The day a text names is written back as that local day's midnight.
      if (std::optional<engine::DateTime> day = LoginEvent::ReadDay(*record->LastClaimedDate)) {
        const engine::DateTime local = day->ToLocalTime();
        if (LoginEvent::ReadDay(LoginEvent::DayText(local)) != local.Date().ToUniversalTime()) std::abort();
      }
    } catch (const std::out_of_range&) {
      // A day at the calendar's first or last moment has no midnight in another zone.
    }
  }
  nlohmann::json written;
  try {
    written = nlohmann::json(*record);
    auto again = engine::JsonFile::Parse(written.dump());
    std::optional<LoginEvent> back = again.ok() ? LoginEvent::FromJson(again.value) : std::nullopt;
    if (!back || !(*back == *record)) std::abort();
  } catch (const nlohmann::json::exception&) {
    // A text that is not UTF-8 cannot be written; the save reports it (not a reader fault).
  }
  return 0;
}
