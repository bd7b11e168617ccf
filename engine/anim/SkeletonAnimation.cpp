// Animation: posing a skeleton at a time.
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace engine {

namespace {

// Index of the last key at or before time; -1 when time is before the first key.
template <class Key>
int KeyAt(const std::vector<Key>& keys, float time) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  return static_cast<int>(it - keys.begin()) - 1;
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
  for (const auto& t : attachmentTimelines) {
    int k = KeyAt(t.keys, time);
    if (k < 0) continue;
    Slot& slot = skeleton.slots()[t.slot];
    const std::string& name = t.keys[k].name;
    slot.attachment = name.empty() ? nullptr : skeleton.GetAttachment(t.slot, name);
  }
  for (const auto& t : translateTimelines) {
    if (t.keys.empty()) continue;
    Bone& bone = skeleton.bones()[t.bone];
    int k = std::max(KeyAt(t.keys, time), 0);
    float dx = t.keys[k].x, dy = t.keys[k].y;
    if (k + 1 < static_cast<int>(t.keys.size()) && time > t.keys[k].time) {
      const TranslateKey& a = t.keys[k];
      const TranslateKey& b = t.keys[k + 1];
      float s = (time - a.time) / (b.time - a.time);
      dx = a.x + (b.x - a.x) * s;
      dy = a.y + (b.y - a.y) * s;
    }
    bone.x = bone.data->x + dx;
    bone.y = bone.data->y + dy;
  }
}

}  // namespace engine
