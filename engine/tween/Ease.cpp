// Ease lookups by value and by name (formulas in EaseFormulas.h).
#include "engine/tween/Ease.h"

#include <array>

#include "engine/tween/EaseFormulas.h"

namespace engine {

namespace {

// Indexed by the enum's value, so the order must match Ease exactly; a new ease needs its name at
// the same position.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};

}  // namespace

float EaseValue(Ease ease, float t) { return detail::ease::Value(ease, t); }

std::string_view EaseName(Ease ease) {
  // A negative value becomes a huge index here and so also falls back to "Linear".
  const auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

// Case-sensitive search; the index found is the enum value.
std::optional<Ease> ParseEase(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

// The argument's type only selects the overload; its value is unused.
std::span<const EnumEntry<Ease>> EnumNames(Ease) {
  // Built once on first call and static, so the returned span stays valid.
  static const auto table = [] {
    std::array<EnumEntry<Ease>, kNames.size()> t{};
    for (std::size_t i = 0; i < kNames.size(); ++i) t[i] = {static_cast<Ease>(i), kNames[i]};
    return t;
  }();
  return table;
}

}  // namespace engine
