// SpineUtils: skins and playback of skeletal animations drawn in the UI.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"

class SpineUtils {
 public:
  // A combined skin "new-skin" of the named skins, in order, shown in the same frame.
  static void SetSkins(engine::SkeletonGraphic* skeleton, const std::vector<std::string>& skinNames);
  static bool UpdateImmediate(engine::SkeletonGraphic* skeleton, float time);
  static bool ToLastAnim(engine::SkeletonGraphic* skeleton, const std::string& animName);
  // Plays the animation backwards from its end over its duration; throws std::invalid_argument
  // for a missing skeleton or an empty name.
  static void PlayReverse(engine::SkeletonGraphic* skeleton, const std::string& animName,
                          std::function<void()> onComplete);
  static bool IsUsingSkin(engine::SkeletonGraphic* skeletonGraphic, const std::string& skinName);
  // True when the named skin is current, or when one of its attachments is the very one the
  // current skin holds in that slot under that name.
  static bool HasMixedInSkin(engine::SkeletonGraphic* skeletonGraphic, const std::string& skinName);
};
