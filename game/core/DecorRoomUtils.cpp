/*
 * Converts furniture placements and piece names to and from text. CombineRoomData fills the
 * bracket template and SplitRoomData reads it back with the matching pattern, so the two constants
 * in the header must change together. The split methods report unreadable text with a warning and
 * empty values instead of throwing.
 */
#include "game/core/DecorRoomUtils.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <regex>

#include "engine/core/Log.h"

namespace {
void ReplaceFirst(std::string& s, const std::string& token, const std::string& value) {
  auto pos = s.find(token);
  if (pos != std::string::npos) s.replace(pos, token.size(), value);
}
}  // namespace

std::string DecorRoomUtils::CombineRoomData(const std::string& roomId, const std::string& furnitureId,
                                            int furnitureIndex) {
  // Room "a", furniture "chair" and index 2 give "[a][chair][2]".
  std::string text = FURNITURE_DATA_RULE;
  ReplaceFirst(text, "{roomId}", roomId);
  ReplaceFirst(text, "{furnitureItem}", furnitureId);
  ReplaceFirst(text, "{furnitureIndex}", std::to_string(furnitureIndex));
  return text;
}

std::tuple<std::string, std::string, int> DecorRoomUtils::SplitRoomData(const std::string& data) {
  static const std::regex kRule(FURNITURE_DATA_REGEX);
  std::smatch m;
  // A search, not a full match: text before or after the three bracketed parts is ignored.
  if (!std::regex_search(data, m, kRule)) {
    engine::Log::Warning("SplitFromUserData failed.");
    return {"", "", 0};
  }
  // An index that is not a whole number reads as 0.
  const std::string index = m[3].str();
  // strtoll sets errno on overflow but never resets it, so it is cleared first. "12a" stops at the
  // "a" and reads as 0.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(index.c_str(), &end, 10);
  bool whole = !index.empty() && end && *end == '\0' && errno == 0 && v >= INT_MIN && v <= INT_MAX;
  return {m[1].str(), m[2].str(), whole ? static_cast<int>(v) : 0};
}

std::string DecorRoomUtils::GetKeyLocalization(const std::string& furnitureId) {
  return furnitureId.rfind("door-", 0) == 0 ? std::string("DR.door") : "DR." + furnitureId;
}

std::pair<std::string, int> DecorRoomUtils::SplitFurnitureData(const std::string& data) {
  // The first group is greedy, so the last hyphen splits: "door-a-12" gives ("door-a", 12).
  // Trailing blanks are allowed.
  static const std::regex kRule(R"(^(.*)-(\d+)\s*$)");
  std::smatch m;
  if (std::regex_match(data, m, kRule)) {
    errno = 0;
    long long v = std::strtoll(m[2].str().c_str(), nullptr, 10);
    if (errno == 0 && v <= INT_MAX) return {m[1].str(), static_cast<int>(v)};
  }
  // Also reached when the digits exceed INT_MAX.
  engine::Log::Warning("Data is not Furniture Rule!");
  return {"", 0};
}

std::string DecorRoomUtils::TakeApartRoomId(const std::string& doorName) {
  std::string out = doorName;
  // The search resumes at the cut, where the following text has moved up.
  for (auto at = out.find("door-"); at != std::string::npos; at = out.find("door-", at)) out.erase(at, 5);
  return out;
}
