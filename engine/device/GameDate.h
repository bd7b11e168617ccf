// GameDate: the developer setting "/debug/gameDate" — a local date and time ("yyyy-MM-dd
// HH:mm:ss", "yyyy-MM-dd HH:mm" or "yyyy-MM-dd" for noon) at which the clock starts in each run;
// the clock then runs on with the frames. Empty or absent (the default): the real clock.
#pragma once

#include <optional>
#include <string_view>

#include "engine/text/DateTime.h"

namespace engine {

class GameDate {
 public:
  static constexpr const char* kSetting = "/debug/gameDate";

  // The local date and time a setting's text names; none when it is not one of the forms.
  static std::optional<DateTime> Parse(std::string_view text);
  // Sets the clock from the setting; false (an error logged for an unreadable text) when it is off.
  static bool Apply();
};

}  // namespace engine
