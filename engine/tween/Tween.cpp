// Tween handle operations: settings and control of one tween through its manager.
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Each operation looks its state up afresh instead of keeping a pointer. Null covers a default
// handle (slot 0), a manager that does not exist and a tween that is no longer found; callers
// treat all three as inactive.
detail::TweenState* Tween::State() const {
  if (slot_ == 0) return nullptr;
  Tweens* m = Tweens::TryInstance();
  return m ? m->Find(slot_, generation_) : nullptr;
}

bool Tween::IsActive() const { return State() != nullptr; }

// Only the pause flag is tested, so a tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
  const auto* s = State();
  return s && !s->paused;
}

int Tween::id() const {
  const auto* s = State();
  return s ? s->id : 0;
}

float Tween::duration() const {
  const auto* s = State();
  return s ? s->duration : 0.0f;
}

float Tween::elapsed() const {
  const auto* s = State();
  return s ? static_cast<float>(s->position) : 0.0f;
}

// Position runs on over all loops, so 2.5 s played of a 1 s loop gives 2. The zero check avoids
// dividing by an empty duration.
int Tween::completedLoops() const {
  const auto* s = State();
  if (!s || s->duration <= 0.0f) return 0;
  return static_cast<int>(s->position / s->duration);
}

Tween& Tween::SetDelay(float seconds) {
  // Ignored once the tween has started. Both the setting and the remaining wait are written, and
  // negative delays become 0.
  if (auto* s = State(); s && !s->started) s->delay = s->delayLeft = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* s = State()) {
    s->ease = ease;
    // A preset replaces a custom curve set earlier. Extras are only touched if they exist, as
    // there is otherwise no curve to clear.
    if (s->extras) s->extras->curve = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  if (auto* s = State()) s->Extras().curve = std::move(curve);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto* s = State()) {
    s->loops = count;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetId(int id) {
  if (auto* s = State()) s->id = id;
  return *this;
}

Tween& Tween::SetTarget(const GameObject* target) {
  if (auto* s = State()) {
    s->target = Ref<GameObject>(const_cast<GameObject*>(target));
    // Property tweens stay watched even with a null target, because they still depend on their
    // subject; others are watched only while a target is set.
    s->watched = s->property || target;
  }
  return *this;
}

Tween& Tween::SetTarget(const Component* target) {
  // The cast gives null the GameObject type, which picks the other overload.
  return SetTarget(target ? &target->gameObject() : static_cast<const GameObject*>(nullptr));
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto* s = State()) s->unscaled = unscaledTime;
  return *this;
}

// One callback is held per event, so a second call replaces the first; the same goes for the three
// setters below.
Tween& Tween::OnStart(std::function<void()> call) {
  if (auto* s = State()) s->Extras().onStart = std::move(call);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
  if (auto* s = State()) s->Extras().onUpdate = std::move(call);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> call) {
  if (auto* s = State()) s->Extras().onStepComplete = std::move(call);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  if (auto* s = State()) s->Extras().onComplete = std::move(call);
  return *this;
}

void Tween::Complete() {
  // The State check also ensures that the manager exists and that slot_ still belongs to this
  // tween, since only the slot is passed on.
  if (State()) Tweens::Instance().CompleteNow(slot_);
}

void Tween::Kill(bool complete) {
  if (!State()) return;
  if (complete) {
    Tweens::Instance().CompleteNow(slot_);
  } else {
    Tweens::Instance().KillSlot(slot_);
  }
}

// Also resumes a paused tween, as does PlayForward; Play resumes without changing the direction.
void Tween::PlayBackwards() {
  if (auto* s = State()) {
    s->direction = -1;
    s->paused = false;
  }
}

void Tween::PlayForward() {
  if (auto* s = State()) {
    s->direction = 1;
    s->paused = false;
  }
}

void Tween::Rewind() {
  auto* s = State();
  if (!s) return;
  // Before the start there is no played position to undo, so only the pause applies.
  if (s->started) Tweens::Instance().Goto(slot_, 0.0, false);
  s->paused = true;
}

void Tween::Pause() {
  if (auto* s = State()) s->paused = true;
}

void Tween::Play() {
  if (auto* s = State()) s->paused = false;
}

}  // namespace engine
