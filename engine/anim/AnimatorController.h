// AnimatorController: the states an Animator can play, read from JSON. Each state plays one
// clip (its name, length, loop flag and events); a non-looping state may name the state that
// follows it when it ends. A clip may drive properties with curves over its time: "scale" (the
// uniform local scale) or "alpha" (the CanvasGroup's alpha) of the animator's object, or of a
// descendant at "path".
//   {"defaultState": "idle",
//    "states": [{"name": "idle", "clip": "idle", "length": 1, "loop": true},
//               {"name": "receive", "length": 0.5, "next": "idle", "speed": 1,
//                "events": [{"time": 0.25, "function": "OnTriggerEvent", "string": "pop"}],
//                "curves": [{"property": "scale", "keys": [[0, 0, 0, 0], [0.5, 1, 0, 0]]}]}]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Asset.h"

namespace engine {

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
};

struct ClipCurve {
  enum class Property { Scale, Alpha };
  std::string path;  // relative to the animator's object; empty: the object itself
  Property property = Property::Scale;
  AnimationCurve curve;  // over the clip's time in seconds
};

struct AnimationClipInfo {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimationEvent> events;  // sorted by time
  std::vector<ClipCurve> curves;
};

struct AnimatorStateData {
  std::string name;
  AnimationClipInfo clip;
  float speed = 1;
  std::string next;  // followed at the end of a non-looping clip; empty: stay
};

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorStateData> states;
  std::string defaultState;  // empty: the first state

  const AnimatorStateData* FindState(std::string_view name) const;
  const AnimatorStateData* DefaultState() const;
  std::vector<const AnimationClipInfo*> animationClips() const;  // one per clip name, in state order
};

void from_json(const nlohmann::json& j, AnimatorController& controller);

}  // namespace engine
