// The enumerations the SDK's logs carry (written as their integer values).
#pragma once

#include <string>

namespace Zelmar::ZelmarAnalytics {

enum class LevelStatus { Fail = 0, Pass = 1, ReplayPass = 2, ReplayFail = 3, Skip = 4 };
enum class FlowType { Source = 0, Sink = 1 };
enum class AdType { Banner = 0, Interstitial = 1, Reward = 2, AppOpen = 3 };

inline std::string AdTypeName(AdType type) {
  switch (type) {
    case AdType::Banner: return "Banner";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Reward: return "Reward";
    case AdType::AppOpen: return "AppOpen";
  }
  return "Banner";
}

}  // namespace Zelmar::ZelmarAnalytics
