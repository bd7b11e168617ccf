// The tween manager: creation, the per-frame step, timeline positioning, kills.
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/tween/EaseFormulas.h"

namespace engine {

namespace {

// Turns elapsed time into property writes and callbacks for every live tween. New tweens wait in
// pending_ and join order_ when Update begins; each top-level one then takes the short StepPlain
// path or goes through Advance, which handles delay, start, movement and finish. Goto renders a
// single tween directly, while a sequence sweeps its timeline and calls Goto for the children it
// touches. A kill clears alive and queues the slot in dead_; Compact, run at both ends of Update,
// recycles it, so the state stays readable while callbacks still run.
std::atomic<uint32_t> g_generation{0};  // shared by every run, so a stale handle never revives

// Runs a tween callback; an exception is logged and the step goes on.
template <class F>
void Guarded(const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("Tween {}: {}", hook, e.what());
  } catch (...) {
    Log::Error("Tween {}: unknown exception", hook);
  }
}

// Whole loops played: with a duration of 2, position 5 gives 2 and position 6 gives 3. A zero
// duration gives 0 instead of a division by zero.
double LegsDone(const detail::TweenState& s, double position) {
  return s.duration > 0.0f ? std::floor(position / s.duration) : 0.0;  // exact at the boundaries
}

// A child's length inside a sequence: its delay plus all its loops.
double ChildLength(const detail::TweenState& c) { return c.delay + c.total(); }

}  // namespace

// ---------------------------------------------------------------- run scope

Tweens::Tweens() {
  // Taking slot 0 here keeps Create from handing it out, and Find rejects it.
  AddSlot();  // slot 0 is "no tween"
  system_ = Runtime::Current().AddSystem(FramePhase::Tweens, [this] {
    const Runtime::Clock& c = Runtime::Current().clock();
    Update(static_cast<float>(c.deltaTime), static_cast<float>(c.unscaledDeltaTime));
  });
}

Tweens& Tweens::Instance() { return RunLocal<Tweens>(); }

Tweens* Tweens::TryInstance() { return Runtime::TryCurrent() ? &RunLocal<Tweens>() : nullptr; }

Tween Tweens::Create(float duration) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = AddSlot();
  }
  State& s = At(slot);
  // A reused slot gets a new generation, so handles to its previous tween no longer match in Find.
  s.generation = ++g_generation;
  s.alive = true;
  s.duration = std::max(0.0f, duration);
  s.id = ++nextId_;
  // Goes to pending_, not order_, because a callback may create tweens while Update is walking
  // order_.
  pending_.push_back(slot);
  return Tween(slot, s.generation);
}

uint32_t Tweens::AddSlot() {
  // A new chunk is needed whenever the count reaches a multiple of 1024: slot 1024 opens chunk 1
  // at index 0. Chunks already allocated do not move, so State references held across callbacks
  // stay valid.
  if ((slotCount_ & (kChunkSize - 1)) == 0) chunks_.push_back(std::make_unique<State[]>(kChunkSize));
  return slotCount_++;
}

// Resolves a handle, or gives null when the slot is out of range, the tween was killed, or the
// slot now belongs to a newer tween.
detail::TweenState* Tweens::Find(uint32_t slot, uint32_t generation) {
  if (slot == 0 || slot >= slotCount_) return nullptr;
  State& s = At(slot);
  return (s.alive && s.generation == generation) ? &s : nullptr;
}

// ---------------------------------------------------------------- stepping

void Tweens::Update(float dt, float unscaledDt) {
  // Drops tweens killed or adopted by a sequence since the last step, before pending_ is merged
  // into order_.
  Compact();
  order_.insert(order_.end(), pending_.begin(), pending_.end());
  pending_.clear();
  updating_ = true;
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const uint32_t slot = order_[i];
    State& s = At(slot);
    // A callback earlier in this loop may have killed this tween or put it in a sequence; a child
    // is moved by its parent and would otherwise advance twice.
    if (!s.alive || s.parent != detail::kNoSlot) continue;
    const double step = s.unscaled ? unscaledDt : dt;
    if (!StepPlain(s, step)) Advance(slot, step);
  }
  updating_ = false;
  Compact();
}

// The common case inline: a started, plain value tween in its single loop, short of its end.
inline bool Tweens::StepPlain(State& s, double dt) {
  // Any extras at all send the tween to Advance, since they may hold a curve or callbacks that
  // this path does not look at.
  if (!s.started || s.paused || s.watched || s.isSequence || s.extras || s.property || s.loops != 1 || s.direction < 0)
    return false;
  const double position = s.position + dt;
  // Nothing has been changed yet, so Advance can redo the step from the old position and finish
  // the tween.
  if (position >= s.duration) return false;
  s.position = position;
  const float e = detail::ease::Value(s.ease, static_cast<float>(position * s.invDuration));
  auto lerp = [&](int i) { return s.from[i] + (s.to[i] - s.from[i]) * e; };
  // The case numbers are the positions of the alternatives in ValueSink; index 0 is the empty one,
  // which receives nothing. Reordering the variant means changing this switch and the one in
  // RenderLeaf.
  switch (s.sink.index()) {
    case 1: Guarded("OnUpdate", [&] { (*std::get_if<1>(&s.sink))(lerp(0)); }); break;
    case 2: Guarded("OnUpdate", [&] { (*std::get_if<2>(&s.sink))(Vector2{lerp(0), lerp(1)}); }); break;
    case 3: Guarded("OnUpdate", [&] { (*std::get_if<3>(&s.sink))(Vector3{lerp(0), lerp(1), lerp(2)}); }); break;
    case 4: Guarded("OnUpdate", [&] { (*std::get_if<4>(&s.sink))(Color{lerp(0), lerp(1), lerp(2), lerp(3)}); }); break;
    default: break;
  }
  return true;
}

void Tweens::Advance(uint32_t slot, double dt) {
  State& s = At(slot);
  // Tested before the pause check, so a paused tween is dropped too once its target is gone.
  if (s.watched && TargetGone(s)) {
    KillSlot(slot);
    return;
  }
  if (s.paused) return;
  if (!s.started) {
    s.delayLeft -= static_cast<float>(dt);
    if (s.delayLeft > 0.0f) return;
    // Time beyond the delay counts as play time: with 0.1 s of delay left and a step of 0.25 s,
    // the tween starts 0.15 s in.
    dt = -s.delayLeft;
    s.delayLeft = 0.0f;
    StartTween(slot);
    // OnStart or the getter may have killed the tween.
    if (!s.alive) return;
  }
  Goto(slot, s.position + dt * s.direction, true);
  if (!s.alive) return;
  // The end depends on direction: the total going forwards, 0 going backwards. An endless tween
  // has an infinite total, so it does not finish forwards.
  if (s.direction > 0 ? s.position >= s.total() : s.position <= 0.0) Finish(slot, true);
}

// Runs once the delay is over, or when a sequence first touches the child, so the start value is
// the one current at that moment rather than at creation.
void Tweens::StartTween(uint32_t slot) {
  State& s = At(slot);
  s.started = true;
  s.invDuration = s.duration > 0.0f ? 1.0 / s.duration : 0.0;
  if (s.property) {
    if (Component* c = s.subject.Get()) s.property->read(*c, s.from);
    if (s.property->angular) {
      for (int i = 0; i < s.property->width; ++i) {
        // From 350 to 10 the difference is -340, which rounds to -1 turn; the start becomes -10
        // and the tween covers 20 degrees instead of 340.
        const float turns = std::round((s.to[i] - s.from[i]) / 360.0f);
        s.from[i] += turns * 360.0f;
      }
    }
  } else if (s.extras && s.extras->startGetter) {
    Guarded("getter", [&] { s.extras->startGetter(s.from); });
  }
  if (s.extras && s.extras->onStart) Guarded("OnStart", s.extras->onStart);
}

void Tweens::Goto(uint32_t slot, double position, bool callbacks) {
  State& s = At(slot);
  if (s.isSequence) {
    GotoSequence(slot, position, callbacks);
    return;
  }
  position = std::clamp(position, 0.0, s.total());
  const double old = s.position;
  s.position = position;
  RenderLeaf(slot, position, callbacks);
  if (!callbacks || !s.extras || !s.extras->onStepComplete) return;
  // One call per loop boundary passed, in either direction: with a duration of 2, a move from 1.5
  // to 4.5 goes from 0 to 2 whole loops and fires twice. The loop stops if a callback kills the
  // tween.
  const double crossed = std::fabs(LegsDone(s, position) - LegsDone(s, old));
  for (double i = 0; i < crossed && s.alive; ++i) Guarded("OnStepComplete", s.extras->onStepComplete);
}

void Tweens::RenderLeaf(uint32_t slot, double position, bool callbacks) {
  State& s = At(slot);
  float frac;
  if (s.duration <= 0.0f) {
    // With no length there is no fraction to compute, so the tween shows its end value, or its
    // start value when playing backwards.
    frac = s.direction > 0 ? 1.0f : 0.0f;
  } else if (!s.endless() && position >= s.total()) {
    frac = 1.0f;
    // The exact end needs its own case, because the fraction below would wrap to 0. A yoyo with an
    // even loop count finishes back at its start value.
    if (s.loopType == LoopType::Yoyo && (s.loops - 1) % 2 == 1) frac = 0.0f;
  } else if (s.loops == 1) {
    frac = static_cast<float>(position * s.invDuration);
  } else {
    const double legs = position / s.duration;
    const double leg = std::floor(legs);
    frac = static_cast<float>(legs - leg);
    // Odd yoyo loops run backwards: duration 2 at position 3.5 is 1.75 loops, so the fraction 0.75
    // becomes 0.25.
    if (s.loopType == LoopType::Yoyo && static_cast<int64_t>(leg) % 2 == 1) frac = 1.0f - frac;
  }
  const float e = (s.extras && s.extras->curve) ? s.extras->curve(frac) : detail::ease::Value(s.ease, frac);
  // The eased value is not clamped, so a curve returning 1.2 takes a tween from 0 to 10 up to 12.
  auto lerp = [&](int i) { return s.from[i] + (s.to[i] - s.from[i]) * e; };
  if (s.property) {
    if (Component* c = s.subject.Get()) {
      const float v[4] = {lerp(0), lerp(1), lerp(2), lerp(3)};
      s.property->write(*c, v);
    }
  } else {
    switch (s.sink.index()) {
      case 1: Guarded("OnUpdate", [&] { (*std::get_if<1>(&s.sink))(lerp(0)); }); break;
      case 2: Guarded("OnUpdate", [&] { (*std::get_if<2>(&s.sink))(Vector2{lerp(0), lerp(1)}); }); break;
      case 3: Guarded("OnUpdate", [&] { (*std::get_if<3>(&s.sink))(Vector3{lerp(0), lerp(1), lerp(2)}); }); break;
      case 4:
        Guarded("OnUpdate", [&] { (*std::get_if<4>(&s.sink))(Color{lerp(0), lerp(1), lerp(2), lerp(3)}); });
        break;
      default: break;
    }
  }
  // The value callback just above may have killed the tween.
  if (callbacks && s.alive && s.extras && s.extras->onUpdate) Guarded("OnUpdate", s.extras->onUpdate);
}

// Moves a sequence to a position, leg by leg, so that callbacks and children see every loop.
void Tweens::GotoSequence(uint32_t slot, double position, bool callbacks) {
  State& s = At(slot);
  const double d = s.duration;
  position = std::clamp(position, 0.0, s.total());
  if (d <= 0.0) {
    SweepSequence(slot, s.seqTime, 0.0, callbacks);
    s.seqTime = 0.0;
    s.position = position;
    return;
  }
  // Maps a position to timeline time within the given leg, easing the leg as a whole. With a
  // length of 4, position 5 in leg 1 is a fraction of 0.25, or 0.75 under yoyo, giving time 3 when
  // linear. The leg is passed in because a position on a boundary belongs to the end of one leg
  // and the start of the next.
  auto legTime = [&](int64_t leg, double p) {
    double frac = std::clamp((p - static_cast<double>(leg) * d) / d, 0.0, 1.0);
    if (s.loopType == LoopType::Yoyo && leg % 2 == 1) frac = 1.0 - frac;
    const float e = (s.extras && s.extras->curve) ? s.extras->curve(static_cast<float>(frac))
                                                  : EaseValue(s.ease, static_cast<float>(frac));
    return static_cast<double>(e) * d;
  };
  const int64_t lastLeg = s.endless() ? INT64_MAX : s.loops - 1;
  auto step = [&](double t) {
    SweepSequence(slot, s.seqTime, t, callbacks);
    s.seqTime = t;
  };
  auto legDone = [&] {
    if (callbacks && s.alive && s.extras && s.extras->onStepComplete)
      Guarded("OnStepComplete", s.extras->onStepComplete);
  };
  // Forwards, with a length of 2, Restart and linear ease, a move from 1.5 to 4.5 sweeps 1.5 to 2,
  // then the whole of the next loop, then up to 0.5 in the third.
  if (position >= s.position) {
    while (s.alive) {
      const int64_t leg = std::min(lastLeg, static_cast<int64_t>(std::floor(s.position / d)));
      const double legEnd = static_cast<double>(leg + 1) * d;
      if (position < legEnd || leg == lastLeg) {
        step(legTime(leg, position));
        s.position = position;
        break;
      }
      step(legTime(leg, legEnd));
      s.position = legEnd;
      legDone();
      if (s.loopType == LoopType::Restart) {
        SweepSequence(slot, d, 0.0, false);  // rewind the children for the next loop
        // Below zero rather than zero, because a sweep excludes its starting time and would skip
        // callbacks placed at time 0.
        s.seqTime = -1.0;
      } else if (s.seqTime <= 0.0) {
        s.seqTime = -1.0;
      }
    }
  } else {
    while (s.alive) {
      // Going backwards, a boundary belongs to the leg before it: with a length of 2, position 4
      // picks leg 1, where the forward branch picks leg 2.
      const int64_t leg = std::max<int64_t>(0, static_cast<int64_t>(std::ceil(s.position / d)) - 1);
      const double legStart = static_cast<double>(leg) * d;
      if (position > legStart || leg == 0) {
        step(legTime(leg, position));
        s.position = position;
        break;
      }
      step(legTime(leg, legStart));
      s.position = legStart;
      legDone();
      if (s.loopType == LoopType::Restart) {
        SweepSequence(slot, -1.0, d, false);  // the previous loop plays back from its end
        s.seqTime = d;
      }
    }
  }
}

// Renders the children a move of the timeline from `from` to `to` touches: forwards in
// order (firing callbacks on the way), backwards in reverse order.
void Tweens::SweepSequence(uint32_t slot, double from, double to, bool callbacks) {
  State& s = At(slot);
  detail::SequenceData& data = *s.sequence;
  const std::size_t n = data.items.size();
  const bool forward = to >= from;
  if (to == from) return;
  for (std::size_t k = 0; k < n && s.alive; ++k) {
    // Backwards the later items go first, so when several children write the same property, the
    // earliest one in the list has the last word.
    const std::size_t i = forward ? k : n - 1 - k;
    const detail::SequenceItem& item = data.items[i];
    if (item.slot == detail::kNoSlot) {
      // The start is excluded and the end included, so a callback at 1.0 fires in the sweep from
      // 0.5 to 1.0 and not again from 1.0 to 1.5.
      if (forward && callbacks && from < item.at && item.at <= to) Guarded("callback", item.call);
      continue;
    }
    State* c = Find(item.slot, item.generation);
    if (!c) continue;
    const double len = ChildLength(*c);
    // A child whose end was passed within this sweep still counts, so it gets its final value: one
    // at 1 with length 2 is touched by 2.9 to 3.2 but not by 3.2 to 3.5.
    const bool touched = forward ? (to >= item.at && from < item.at + len) : (from > item.at && to <= item.at + len);
    if (!touched) continue;
    if (TargetGone(*c)) {
      KillSlot(item.slot);
      continue;
    }
    if (!c->started) {
      StartTween(item.slot);
      if (!c->alive) continue;
    }
    // For a child at 1 with a delay of 0.5, timeline time 2.25 is local time 0.75. While the delay
    // runs this clamps to 0 and the child shows its start value.
    const double local = std::clamp(to - item.at - c->delay, 0.0, c->total());
    Goto(item.slot, local, callbacks);
    if (!c->alive) continue;
    if (local < c->total()) {
      // Moving back before the end re-arms OnComplete for the next pass; silent rewinds do this
      // between loops.
      c->completeFired = false;
    } else if (!c->completeFired) {
      c->completeFired = true;
      if (callbacks && c->extras && c->extras->onComplete) Guarded("OnComplete", c->extras->onComplete);
    }
  }
}

void Tweens::Finish(uint32_t slot, bool callbacks) {
  State& s = At(slot);
  // Killed before OnComplete runs, so the callback already sees this tween as ended and killing it
  // again does nothing.
  KillSlot(slot);
  if (callbacks && s.extras && s.extras->onComplete) Guarded("OnComplete", s.extras->onComplete);
}

// Jumps to the end in the playing direction, skipping any remaining delay but still starting the
// tween, then finishes it. An endless tween gets a finite loop count first: duration 2 at position
// 5 has 2 whole loops done, so it is set to 3 and ends at 6.
void Tweens::CompleteNow(uint32_t slot) {
  State& s = At(slot);
  if (!s.alive) return;
  if (TargetGone(s)) {
    KillSlot(slot);
    return;
  }
  if (!s.started) StartTween(slot);
  if (!s.alive) return;
  if (s.direction < 0) {
    Goto(slot, 0.0, true);
  } else {
    // An endless tween ends with its current loop.
    if (s.endless()) s.loops = static_cast<int>(LegsDone(s, s.position)) + 1;
    Goto(slot, s.total(), true);
  }
  if (s.alive) Finish(slot, true);
}

void Tweens::KillSlot(uint32_t slot) {
  State& s = At(slot);
  // Also keeps a slot from entering dead_ twice, which would put it in free_ twice and let two
  // tweens share it.
  if (!s.alive) return;
  s.alive = false;
  dead_.push_back(slot);
  dirty_ = true;
  if (!s.sequence) return;
  for (const auto& item : s.sequence->items)
    if (item.slot != detail::kNoSlot && Find(item.slot, item.generation)) KillSlot(item.slot);
}

bool Tweens::TargetGone(const State& s) const {
  if (!s.watched) return false;
  // A nonzero handle slot means a target was set; without this test a tween that has no target
  // would look like one whose target was destroyed.
  if (s.target.handle().slot != 0 && !s.target) return true;
  return s.property && !s.subject;
}

void Tweens::Release(uint32_t slot) {
  At(slot) = State{};
  free_.push_back(slot);
}

void Tweens::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  auto gone = [&](uint32_t i) { return !At(i).alive || At(i).parent != detail::kNoSlot; };
  // Both lists must lose a slot before it is recycled, or a new tween in it would be listed twice
  // and stepped twice.
  std::erase_if(order_, gone);
  std::erase_if(pending_, gone);
  for (uint32_t slot : dead_) Release(slot);
  dead_.clear();
}

// ---------------------------------------------------------------- kills and queries

int Tweens::KillWhere(const std::function<bool(const State&)>& match, bool complete) {
  std::vector<uint32_t> hits;
  for (const auto* list : {&order_, &pending_})
    for (uint32_t slot : *list) {
      const State& s = At(slot);
      if (s.alive && s.parent == detail::kNoSlot && match(s)) hits.push_back(slot);
    }
  for (uint32_t slot : hits) {
    if (complete) {
      CompleteNow(slot);
    } else {
      KillSlot(slot);
    }
  }
  return static_cast<int>(hits.size());
}

int Tweens::Kill(const GameObject* target, bool complete) {
  if (!target) return 0;
  return Instance().KillWhere([target](const State& s) { return s.target.Get() == target; }, complete);
}

int Tweens::Kill(const Component* target, bool complete) { return target ? Kill(&target->gameObject(), complete) : 0; }

int Tweens::Kill(int id, bool complete) {
  return Instance().KillWhere([id](const State& s) { return s.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
  return Instance().KillWhere([](const State&) { return true; }, complete);
}

bool Tweens::IsTweening(const GameObject* target) {
  if (!target) return false;
  Tweens& m = Instance();
  for (const auto* list : {&m.order_, &m.pending_})
    for (uint32_t slot : *list) {
      const State& s = m.At(slot);
      // Killed and adopted tweens can stay listed until the next Compact, hence both checks.
      if (s.alive && s.parent == detail::kNoSlot && s.target.Get() == target) return true;
    }
  return false;
}

bool Tweens::IsTweening(int id) {
  Tweens& m = Instance();
  for (const auto* list : {&m.order_, &m.pending_})
    for (uint32_t slot : *list) {
      const State& s = m.At(slot);
      if (s.alive && s.parent == detail::kNoSlot && s.id == id) return true;
    }
  return false;
}

// Counts paused and delayed tweens, and those created since the last step.
int Tweens::ActiveCount() {
  Tweens& m = Instance();
  int count = 0;
  for (const auto* list : {&m.order_, &m.pending_})
    for (uint32_t slot : *list) {
      const State& s = m.At(slot);
      if (s.alive && s.parent == detail::kNoSlot) ++count;
    }
  return count;
}

}  // namespace engine
