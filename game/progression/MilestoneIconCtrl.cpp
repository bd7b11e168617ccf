/*
 * Shows one milestone's threshold and switches the icon's state through an animation when the
 * milestone is reached or lost.
 */
#include "game/progression/MilestoneIconCtrl.h"

#include <fmt/format.h>

#include "game/core/AnimatorExtension.h"

void MilestoneIconCtrl::Fields(engine::FieldVisitor& v) {
  ImageUnlockable::Fields(v);
  v.Field("_RequiredValueTxt", _RequiredValueTxt);
  v.Field("_Animator", _Animator);
  v.Field("_Milestone", _Milestone);
}

bool MilestoneIconCtrl::Init(const Milestone& milestone) {
  _Milestone = milestone;
  if (_RequiredValueTxt) _RequiredValueTxt->SetText(fmt::format("{}", milestone.RequiredValue));
  SetState(LockState::Unlock);
  return true;
}

void MilestoneIconCtrl::SetReachedMilestone(bool isReached) {
  engine::Ref<MilestoneIconCtrl> self(this);
  // The state changes inside the callback given to Play, not at once. Reached maps to Lock and not
  // reached to Unlock, the state Init starts from.
  AnimatorExtension::Play(_Animator.Get(), "milestone-egg", [self, isReached] {
    if (self) self->SetState(isReached ? LockState::Lock : LockState::Unlock);
  });
}
