// Animation: one named clip of a skeleton — its duration, user events and keyed timelines
// (slot attachments, bone offsets from the setup pose).
#pragma once

#include <string>
#include <vector>

namespace engine {

class Skeleton;

struct SkeletonEvent {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct AttachmentKey {
  float time = 0;
  std::string name;  // empty hides the slot
};

struct TranslateKey {
  float time = 0;
  float x = 0, y = 0;
};

class Animation {
 public:
  std::string name;
  float duration = 0;
  std::vector<SkeletonEvent> events;  // sorted by time
  struct AttachmentTimeline {
    int slot;
    std::vector<AttachmentKey> keys;  // sorted by time
  };
  struct TranslateTimeline {
    int bone;
    std::vector<TranslateKey> keys;  // sorted by time
  };
  std::vector<AttachmentTimeline> attachmentTimelines;
  std::vector<TranslateTimeline> translateTimelines;

  // Poses the skeleton at a time in seconds of this animation (no events).
  void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace engine
