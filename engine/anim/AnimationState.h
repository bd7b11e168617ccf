// AnimationState: tracks of animations applied to a skeleton. Update(dt) advances the clocks and
// starts queued entries; Apply(skeleton) poses it and fires the entries' user events and
// completions crossed since the previous apply, in time order (events before a completion at
// the same time). Start fires at an entry's first update or apply, End when it stops being current.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
 public:
  explicit AnimationState(const SkeletonData& data) : data_(&data) {}

  // Replaces the track's animation (the old one is interrupted without completing) and drops
  // the queued ones. Throws std::invalid_argument for an unknown name.
  TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
  TrackEntryPtr SetAnimation(int track, const Animation& animation, bool loop);
  // Queues an animation after the last one of the track. A delay <= 0 starts it when the
  // previous entry completes (plus the delay); on an empty track it starts at once.
  TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
  TrackEntryPtr AddAnimation(int track, const Animation& animation, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntry* GetCurrent(int track) const;  // nullptr for an empty track
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  float timeScale = 1;  // scales every track

  void Update(float delta);
  void Apply(Skeleton& skeleton);

  // The same callbacks for every entry, after the entry's own.
  Event<TrackEntry*> Start, Interrupt, End, Complete;
  Event<TrackEntry*, const SkeletonEvent&> EventFired;

 private:
  struct Track {
    TrackEntryPtr current;
    std::vector<TrackEntryPtr> queue;
  };
  const Animation& Require(std::string_view name) const;
  Track& TrackAt(int track);
  TrackEntryPtr NewEntry(int track, const Animation& animation, bool loop);
  void StartEntry(TrackEntry& e);
  void EndEntry(TrackEntry& e, bool interrupted);
  void FireCrossed(TrackEntry& e, float to);
  void AdvanceTrack(Track& t, float delta);

  const SkeletonData* data_;
  std::vector<Track> tracks_;
};

}  // namespace engine
