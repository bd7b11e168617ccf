// Sequence timeline building: children are laid out at fixed times before the sequence starts.
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Shared by Append, Join and Insert. Returns false and changes nothing when either handle is
// inactive or the child cannot be taken.
bool Sequence::Add(float at, Tween tween, bool moveEnd) {
  detail::TweenState* seq = State();
  detail::TweenState* child = tween.State();
  if (!seq || !child) return false;
  if (seq->started) {
    Log::Warning("A tween was added to a sequence that has already started; it is ignored.");
    return false;
  }
  // A child has one parent at most, and a sequence cannot contain itself.
  if (child->parent != detail::kNoSlot || child->started || tween.slot_ == slot_) {
    Log::Warning("A tween that has started or belongs to a sequence cannot join another sequence.");
    return false;
  }
  // A child needs a finite length, because its end time is computed below.
  if (child->endless()) child->loops = 1;
  child->parent = slot_;
  at = std::max(0.0f, at);
  // A child at 1 s with a 0.5 s delay and a total of 2 s ends at 3.5 s.
  const float end = at + child->delay + static_cast<float>(child->total());
  detail::SequenceData& data = *seq->sequence;
  data.items.push_back({at, tween.slot_, tween.generation_, {}});
  data.lastStart = at;
  if (moveEnd) data.end = std::max(data.end, end);
  seq->duration = std::max(seq->duration, end);
  // A sequence without a target takes that of the first child that has one, and is then watched
  // for it.
  if (seq->target.handle().slot == 0 && child->target.handle().slot != 0) {
    seq->target = child->target;
    seq->watched = true;
  }
  Tweens::Instance().dirty_ = true;
  return true;
}

Sequence& Sequence::Append(Tween tween) {
  if (auto* s = State()) Add(s->sequence->end, tween, true);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
  if (auto* s = State()) InsertCallback(s->sequence->end, std::move(call));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  auto* s = State();
  if (!s || s->started) return *this;
  s->sequence->end += std::max(0.0f, seconds);
  s->duration = std::max(s->duration, s->sequence->end);
  return *this;
}

// Insert and Join move lastStart too, so this joins whichever tween was added last.
Sequence& Sequence::Join(Tween tween) {
  if (auto* s = State()) Add(s->sequence->lastStart, tween, true);
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  Add(at, tween, true);
  return *this;
}

// Extends the duration but not the append position: after a callback at 5 s in a 2 s sequence, the
// next Append still starts at 2 s. The item has no slot, which sets it apart from a child tween.
Sequence& Sequence::InsertCallback(float at, std::function<void()> call) {
  auto* s = State();
  if (!s || s->started) return *this;
  at = std::max(0.0f, at);
  s->sequence->items.push_back({at, detail::kNoSlot, 0, std::move(call)});
  s->duration = std::max(s->duration, at);
  return *this;
}

}  // namespace engine
