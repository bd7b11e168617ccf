// Feeds arbitrary bytes to the Easter record's reader: a text gives a record or nothing, never
// throws; a record written and read back is the same record; each egg's rank and skin are parts
// of its text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/events/UserEasterEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::optional<UserEasterEvent> record = UserEasterEvent::Parse(text);
  if (!record) return 0;
  for (const UserEasterEgg& egg : record->Eggs) {
    if (egg.Egg.find(egg.GetRank()) != 0) std::abort();
    if (egg.Egg.find(egg.GetSkin()) == std::string::npos) std::abort();
  }
  std::string written;
  try {
    written = nlohmann::json(*record).dump();
  } catch (const nlohmann::json::exception&) {
    return 0;  // a text that is not valid UTF-8 is refused by the writer, as a save would be
  }
  std::optional<UserEasterEvent> back = UserEasterEvent::Parse(written);
  if (!back || !(*back == *record)) std::abort();
  return 0;
}
