/*
 * Changes skins on a UI skeleton and sets or drives the time of its animation on track 0. The
 * methods change the skeleton or the track first and then refresh the graphic, so the new look
 * doesn't wait for the next regular update. SetSkins, UpdateImmediate and ToLastAnim leave a
 * graphic that isn't valid alone, while PlayReverse and the two skin queries try to initialize it
 * first.
 */
#include "game/core/SpineUtils.h"

#include <stdexcept>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/anim/TrackEntry.h"
#include "engine/tween/Tweens.h"

void SpineUtils::SetSkins(engine::SkeletonGraphic* graphic, const std::vector<std::string>& skinNames) {
  if (!graphic || !graphic->IsValid()) return;
  engine::Skeleton& skeleton = *graphic->skeleton();
  auto combined = std::make_shared<engine::Skin>("new-skin");
  // Names the skeleton data doesn't know are skipped, so an empty list or one of unknown names
  // ends in an empty combined skin.
  for (const auto& name : skinNames)
    if (auto part = skeleton.data().FindSkin(name)) combined->AddSkin(*part);
  skeleton.SetSkin(combined);
  // The setup pose makes the slots take their attachments from the new skin. It also wipes what
  // the animation had set on them, so the animation is applied again before the mesh is rebuilt.
  skeleton.SetSlotsToSetupPose();
  graphic->animationState()->Apply(skeleton);
  graphic->UpdateMesh();
}

bool SpineUtils::UpdateImmediate(engine::SkeletonGraphic* graphic, float time) {
  if (!graphic || !graphic->IsValid()) return false;
  // With nothing on track 0 no time is set, but the graphic is still refreshed and the result is
  // true.
  if (engine::TrackEntry* entry = graphic->animationState()->GetCurrent(0)) entry->SetTrackTime(time);
  graphic->UpdateImmediate(0.0f);
  return true;
}

bool SpineUtils::ToLastAnim(engine::SkeletonGraphic* graphic, const std::string& animName) {
  if (!graphic || !graphic->IsValid()) return false;
  // Not looped, because a looping entry set to its full duration would wrap round to the first
  // frame.
  auto entry = graphic->animationState()->SetAnimation(0, animName, false);
  return UpdateImmediate(graphic, entry->animation().duration);
}

void SpineUtils::PlayReverse(engine::SkeletonGraphic* graphic, const std::string& animName,
                             std::function<void()> onComplete) {
  if (!graphic) throw std::invalid_argument("skeleton");
  if (animName.empty()) throw std::invalid_argument("Animation name must not be null or empty.");
  if (!graphic->IsValid()) graphic->Initialize(false);
  engine::AnimationState& state = *graphic->animationState();
  state.ClearTrack(0);
  auto entry = state.SetAnimation(0, animName, false);
  float duration = entry->animation().duration;
  // A zero time scale keeps the regular update from moving the entry forward, which leaves the
  // tween below as the only thing that changes its time.
  entry->timeScale = 0.0f;
  entry->SetTrackTime(duration);
  engine::Ref<engine::SkeletonGraphic> ref(graphic);
  // The tween runs from the track time just set down to 0: a 2-second animation goes from 2 to 0
  // in 2 seconds.
  auto tween = engine::Tweens::To([entry] { return entry->TrackTime(); },
                                  [ref, entry](float t) {
                                    entry->SetTrackTime(t);
                                    if (!ref) return;
                                    ref->animationState()->Apply(*ref->skeleton());
                                    ref->skeleton()->UpdateWorldTransform();
                                    ref->UpdateMesh();
                                  },
                                  0.0f, duration);
  tween.SetTarget(graphic);
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

bool SpineUtils::IsUsingSkin(engine::SkeletonGraphic* graphic, const std::string& skinName) {
  if (!graphic || skinName.empty()) return false;
  if (!graphic->IsValid()) graphic->Initialize(false);
  if (!graphic->IsValid()) return false;
  const auto& skin = graphic->skeleton()->skin();
  return skin && skin->name() == skinName;
}

bool SpineUtils::HasMixedInSkin(engine::SkeletonGraphic* graphic, const std::string& skinName) {
  if (!graphic || skinName.empty()) return false;
  if (!graphic->IsValid()) graphic->Initialize(false);
  if (!graphic->IsValid()) return false;
  engine::Skeleton& skeleton = *graphic->skeleton();
  auto wanted = skeleton.data().FindSkin(skinName);
  const auto& current = skeleton.skin();
  if (!wanted || !current) return false;
  if (current == wanted) return true;
  // Attachments are compared by identity, so a different attachment in the same slot under the
  // same name doesn't count. One shared attachment is enough.
  for (const auto& entry : wanted->GetAttachments()) {
    auto held = current->GetAttachment(entry.slotIndex, entry.name);
    if (held && held == entry.attachment) return true;
  }
  return false;
}
