// TrackEntry: one animation playing (or queued) on a track of an AnimationState, with its own
// clock and callbacks.
#pragma once

#include <limits>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Event.h"

namespace engine {

class TrackEntry {
 public:
  const Animation& animation() const { return *animation_; }
  int trackIndex() const { return track_; }

  bool loop = false;
  float timeScale = 1;  // 0 freezes this entry
  float delay = 0;      // queued entries: seconds of the previous entry's track time before this starts
  float animationStart = 0;
  float animationEnd = 0;  // the animation's duration unless changed

  float TrackTime() const { return trackTime_; }
  void SetTrackTime(float t) { trackTime_ = t; }
  // The time within the animation: wrapped for a loop, held at the end otherwise.
  float AnimationTime() const;
  bool IsComplete() const { return trackTime_ >= animationEnd - animationStart; }

  Event<TrackEntry*> Start;
  Event<TrackEntry*> Interrupt;                         // replaced or cleared before it was done
  Event<TrackEntry*> End;                               // no longer current on its track
  Event<TrackEntry*> Complete;                          // reached the animation's end (each cycle of a loop)
  Event<TrackEntry*, const SkeletonEvent&> EventFired;  // a user event of the animation

 private:
  friend class AnimationState;
  const Animation* animation_ = nullptr;
  int track_ = 0;
  float trackTime_ = 0;
  float lastApplied_ = -1;  // track time at the previous apply; events fire in (last, now]
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace engine
