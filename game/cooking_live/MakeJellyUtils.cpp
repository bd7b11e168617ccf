/*
 * Builds skin names from the asset names of a mold and a jelly water and applies them to a
 * skeleton for the two stages of pouring. SetPourIdle shows the waiting state and SetPour the
 * pouring itself; both go through Ready first, so with a missing input they log an error and leave
 * the skeleton unchanged. The asset names must match the skin names in the skeleton data, and
 * SetPour also needs an animation named after the mold.
 */
#include "game/cooking_live/MakeJellyUtils.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "game/core/MukbangItemData.h"
#include "game/core/SpineUtils.h"

namespace {

bool Ready(engine::SkeletonGraphic* skeleton, const DecorItemSO* mold, const DecorItemSO* color, const char* what) {
  if (skeleton && skeleton->IsValid() && mold && color) return true;
  engine::Log::Error("MakeJellyUtils.{}: the skeleton, the mold or the jelly water is missing", what);
  return false;
}

}  // namespace

MukbangItemSO* MakeJellyUtils::GetMukbangJellyItem(const DecorItemSO* mold, const DecorItemSO* color) {
  // The catalogue takes references, so a missing half has to be turned away before the call.
  if (!mold || !color) return nullptr;
  return MukbangItemData::GetItem(*mold, *color);
}

std::string MakeJellyUtils::MoldSkin(const DecorItemSO& mold) { return mold.name() + "/" + mold.name(); }

std::string MakeJellyUtils::JellySkin(const DecorItemSO& mold, const DecorItemSO& color) {
  // A mold named "heart" with a water named "red" gives "heart/heart-red".
  return MoldSkin(mold) + "-" + color.name();
}

void MakeJellyUtils::SetPourIdle(engine::SkeletonGraphic* skeleton, const DecorItemSO* mold, const DecorItemSO* color) {
  if (!Ready(skeleton, mold, color, "SetPourIdle")) return;
  SpineUtils::SetSkins(skeleton, {MoldSkin(*mold), "juice/juice-" + color->name()});
  skeleton->animationState()->SetAnimation(0, "close", false);
}

void MakeJellyUtils::SetPour(engine::SkeletonGraphic* skeleton, const DecorItemSO* mold, const DecorItemSO* color,
                             std::function<void()> callback) {
  // On this early return the callback is not run either.
  if (!Ready(skeleton, mold, color, "SetPour")) return;
  SpineUtils::SetSkins(skeleton, {MoldSkin(*mold), "color/" + color->name(), JellySkin(*mold, *color)});
  if (!callback) return;
  auto entry = skeleton->animationState()->SetAnimation(0, mold->name(), false);
  // Half speed doubles the playing time: a two-second animation calls back after four seconds.
  entry->timeScale = 0.5f;
  entry->Complete.Add([cb = std::move(callback)](engine::TrackEntry*) { cb(); });
}

std::vector<std::string> MakeJellyUtils::GetColorAnim(const std::vector<DecorItemSO*>&) { return {}; }
