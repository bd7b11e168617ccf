/*
 * Replaces the base class's jump with a tween of the local position to zero.
 */
#include "game/ui/MarkObjectAnim.h"

#include "engine/tween/Tweens.h"

void MarkObjectAnim::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_timeMove", _timeMove);
  v.Field("_ease", _ease);
}

void MarkObjectAnim::UpdateTransform() { engine::Tweens::LocalMove(transform(), {0, 0, 0}, _timeMove).SetEase(_ease); }
