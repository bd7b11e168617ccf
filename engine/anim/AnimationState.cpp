// AnimationState: track clocks, queued entries, and event and completion delivery.
#include "engine/anim/AnimationState.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Runs animation clocks per track and tells listeners what happened on them. Update moves the
// track times and hands over to queued entries, while Apply poses the skeleton and then raises the
// events crossed since the last apply. Both go through FireCrossed, which remembers in the entry
// how far it has reported. Callbacks may change the tracks, so entries are held by shared pointer
// and the current one is compared again after callbacks run.
constexpr int kMaxCyclesPerApply = 1000;

template <class... A>
void Raise(Event<A...>& own, Event<A...>& shared, A... args) {
  own.Invoke(args...);
  shared.Invoke(args...);
}

// The track time at which an entry is done: the end of the current cycle for a loop.
float TrackComplete(const TrackEntry& e) {
  float d = e.animationEnd - e.animationStart;
  if (d <= 0) return e.TrackTime();
  // With a 2 second loop at track time 5, two cycles are done and the third ends at 2 * (1 + 2) =
  // 6.
  if (e.loop) return d * (1 + static_cast<int>(e.TrackTime() / d));
  return e.TrackTime() < d ? d : e.TrackTime();
}

}  // namespace

// Track time starts at 0 and keeps growing over loops; this maps it into the clip. For a range of
// 1 to 3 and track time 5, a loop gives 1 + 1 = 2, and a single run stays at 3.
float TrackEntry::AnimationTime() const {
  float d = animationEnd - animationStart;
  if (loop && d > 0) return animationStart + std::fmod(trackTime_, d);
  return std::min(trackTime_ + animationStart, animationEnd);
}

const Animation& AnimationState::Require(std::string_view name) const {
  const Animation* a = data_->FindAnimation(name);
  if (!a) throw std::invalid_argument("Animation not found: " + std::string(name));
  return *a;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track < 0) throw std::invalid_argument("Track index must be >= 0: " + std::to_string(track));
  // Missing tracks below the index are created empty: asking for track 3 at first makes four.
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
  return tracks_[track];
}

TrackEntryPtr AnimationState::NewEntry(int track, const Animation& animation, bool loop) {
  auto e = std::make_shared<TrackEntry>();
  // A plain pointer: the animation must outlive the entry.
  e->animation_ = &animation;
  e->track_ = track;
  e->loop = loop;
  e->animationEnd = animation.duration;
  return e;
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  return SetAnimation(track, Require(name), loop);
}

TrackEntryPtr AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
  Track& t = TrackAt(track);
  t.queue.clear();
  auto old = std::move(t.current);
  auto entry = NewEntry(track, animation, loop);
  t.current = entry;
  // The new entry is already current when the old one's callbacks run, so they see the track in
  // its new state.
  if (old) EndEntry(*old, true);
  return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  return AddAnimation(track, Require(name), loop, delay);
}

TrackEntryPtr AnimationState::AddAnimation(int track, const Animation& animation, bool loop, float delay) {
  Track& t = TrackAt(track);
  auto entry = NewEntry(track, animation, loop);
  if (!t.current) {
    entry->delay = std::max(delay, 0.0f);
    t.current = entry;
    return entry;
  }
  const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
  // The delay is measured on the previous entry's track time. After a single 2 second run that has
  // not yet finished, a delay of -0.5 becomes 1.5.
  if (delay <= 0) delay = std::max(delay + TrackComplete(last), 0.0f);
  entry->delay = delay;
  t.queue.push_back(entry);
  return entry;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  Track& t = tracks_[track];
  t.queue.clear();
  if (auto old = std::move(t.current)) EndEntry(*old, true);
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track].current.get();
}

void AnimationState::StartEntry(TrackEntry& e) {
  // Set before the callbacks, so that an update or apply made from one does not start the entry
  // twice.
  e.started_ = true;
  Raise(e.Start, Start, &e);
}

void AnimationState::EndEntry(TrackEntry& e, bool interrupted) {
  e.ended_ = true;
  if (interrupted && !e.IsComplete()) Raise(e.Interrupt, Interrupt, &e);
  Raise(e.End, End, &e);
}

// Reports the span after from, up to and including to, so a moment on the border is reported once.
// For a 1 second loop going from 0.75 to 2.25, an event at 0.5 fires at 1.5 only, between the
// completions at 1 and 2.
void AnimationState::FireCrossed(TrackEntry& e, float to) {
  float from = e.lastApplied_;
  e.lastApplied_ = to;
  if (to <= from) return;  // time stood still or ran backwards: nothing is crossed
  float d = e.animationEnd - e.animationStart;
  bool cycles = e.loop && d > 0;
  int first = cycles ? static_cast<int>(std::floor(std::max(from, 0.0f) / d)) : 0;
  // Limits the work after a huge time step; cycles beyond the limit are dropped, as lastApplied_
  // has already moved to the end.
  int last = cycles ? std::min(static_cast<int>(std::floor(to / d)), first + kMaxCyclesPerApply) : 0;
  for (int k = first; k <= last; ++k) {
    float base = cycles ? k * d : 0;
    for (const auto& ev : e.animation_->events) {
      // Event times count from the clip's beginning, so animationStart is taken off to get track
      // time.
      float at = base + ev.time - e.animationStart;
      if (ev.time < e.animationStart || ev.time > e.animationEnd || at <= from || at > to) continue;
      // The types are spelled out because deduction from ev would give a plain SkeletonEvent and
      // clash with the reference type in the Event.
      Raise<TrackEntry*, const SkeletonEvent&>(e.EventFired, EventFired, &e, ev);
      if (e.ended_) return;
    }
    float end = base + d;
    if (from < end && end <= to) {
      Raise(e.Complete, Complete, &e);
      if (e.ended_) return;
    }
  }
}

void AnimationState::Update(float delta) {
  delta *= timeScale;
  for (auto& t : tracks_) AdvanceTrack(t, delta);
}

void AnimationState::AdvanceTrack(Track& t, float delta) {
  if (!t.current) return;
  TrackEntryPtr cur = t.current;
  if (!cur->started_) StartEntry(*cur);
  if (cur->delay > 0) {  // a current entry waiting to begin
    cur->delay -= delta;
    if (cur->delay > 0) return;
    // Time left after the wait is played at once: a delay of 0.1 and a step of 0.25 leave 0.15.
    delta = -cur->delay;
    cur->delay = 0;
  }
  float newTime = cur->trackTime_ + delta * cur->timeScale;
  if (!t.queue.empty() && newTime >= t.queue.front()->delay) {
    TrackEntryPtr next = t.queue.front();
    // Dividing by the time scale turns the excess back into unscaled time for the next entry. At
    // scale 2, passing a delay of 2 by 0.5 leaves 0.25.
    float leftover = cur->timeScale != 0 ? (newTime - next->delay) / cur->timeScale : 0;
    // The old entry stops exactly at the handover, and its events up to there are raised now
    // because Apply will no longer visit it.
    cur->trackTime_ = next->delay;
    FireCrossed(*cur, cur->trackTime_);
    if (t.current != cur) return;  // a callback changed the track
    t.queue.erase(t.queue.begin());
    t.current = next;
    EndEntry(*cur, true);
    if (t.current != next) return;
    // The delay has been used up; left above 0, it would make Apply skip the entry and the next
    // update wait again.
    next->delay = 0;
    next->trackTime_ = leftover * next->timeScale;
    StartEntry(*next);
    return;
  }
  cur->trackTime_ = newTime;
}

void AnimationState::Apply(Skeleton& skeleton) {
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    TrackEntryPtr cur = tracks_[i].current;
    if (!cur) continue;
    if (!cur->started_) StartEntry(*cur);
    // A start callback may have replaced or cleared the entry, which must then not pose the
    // skeleton.
    if (cur->delay > 0 || tracks_[i].current != cur) continue;
    cur->animation_->Apply(skeleton, cur->AnimationTime());
    FireCrossed(*cur, cur->trackTime_);
  }
}

}  // namespace engine
