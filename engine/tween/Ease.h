// The standard ease curves: map a play fraction t in [0, 1] to an eased fraction (0 -> 0, 1 -> 1;
// back and elastic overshoot in between).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr float kBackOvershoot = 1.70158f;

// The eased fraction of t (t is not clamped; callers pass [0, 1]).
float EaseValue(Ease ease, float t);

// Names as written in scenes and data assets: "Linear", "InSine", "OutBack", ...
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);  // exact name; nothing when unknown

// The name table, so that ease fields of components and data assets read and write names.
std::span<const EnumEntry<Ease>> EnumNames(Ease);

}  // namespace engine
