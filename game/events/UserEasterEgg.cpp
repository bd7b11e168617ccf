/*
 * Splits an egg's text into rank and skin on demand and converts the egg to and from JSON, with an
 * empty obtained time and a JSON null standing for each other.
 */
#include "game/events/UserEasterEgg.h"

#include "engine/io/SavedNumbers.h"

namespace {
constexpr char kSeparator = '|';

std::string TextMember(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return {};
  return it->get<std::string>();
}
}  // namespace

std::string UserEasterEgg::GetRank() const { return Egg.substr(0, Egg.find(kSeparator)); }

// In "normal|egg2" the separator is at 6, so the skin is "egg2" from 7 on. In "a|b|c" the
// separators are at 1 and 3, giving one character, "b".
std::string UserEasterEgg::GetSkin() const {
  std::size_t first = Egg.find(kSeparator);
  if (first == std::string::npos) return Egg;
  std::size_t second = Egg.find(kSeparator, first + 1);
  return Egg.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

void to_json(nlohmann::json& j, const UserEasterEgg& egg) {
  j = nlohmann::json{{"Egg", egg.Egg},
                     {"TakeAt", egg.TakeAt.empty() ? nlohmann::json(nullptr) : nlohmann::json(egg.TakeAt)},
                     {"NestIndex", egg.NestIndex}};
}

void from_json(const nlohmann::json& j, UserEasterEgg& egg) {
  // Checked first because find on a non-object simply finds nothing, and the egg would silently
  // read as defaults.
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "an egg must be an object", &j);
  egg.Egg = TextMember(j, "Egg");
  egg.TakeAt = TextMember(j, "TakeAt");
  egg.NestIndex = engine::IntMember(j, "NestIndex", -1);
}
