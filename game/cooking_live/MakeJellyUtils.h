// MakeJellyUtils: the names of a jelly's skins and of its eatable dish, from the chosen mold (M)
// and jelly water (C) asset names.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "game/core/DecorItemSO.h"
#include "game/core/MukbangItemSO.h"

class MakeJellyUtils {
 public:
  // The dish "M-C" of the live stream; nullptr (logged by the catalogue) when there is none.
  static MukbangItemSO* GetMukbangJellyItem(const DecorItemSO* mold, const DecorItemSO* color);
  // Skins "M/M" and "juice/juice-C", then "close" on track 0 without looping.
  static void SetPourIdle(engine::SkeletonGraphic* skeleton, const DecorItemSO* mold, const DecorItemSO* color);
  // Skins "M/M", "color/C" and "M/M-C"; with a callback, the animation "M" on track 0 at half
  // speed, the callback at its completion. Without one, no animation starts.
  static void SetPour(engine::SkeletonGraphic* skeleton, const DecorItemSO* mold, const DecorItemSO* color,
                      std::function<void()> callback);
  static std::string MoldSkin(const DecorItemSO& mold);                             // "M/M"
  static std::string JellySkin(const DecorItemSO& mold, const DecorItemSO& color);  // "M/M-C"
  // No caller; yields no list.
  static std::vector<std::string> GetColorAnim(const std::vector<DecorItemSO*>& items);
};
