// Animator: plays the states of an AnimatorController on layer 0. Play takes effect at the
// animator's next update (as on the original platform, the current state info changes a frame
// later); clip events crossed during an update call the named methods of the object's
// components (AnimationEventMethods). The current clip's curves are applied after every step.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Script.h"

namespace engine {

struct AnimatorStateInfo {
  int shortNameHash = 0;     // StringToHash(state name)
  int fullPathHash = 0;      // StringToHash("Base Layer." + state name)
  float normalizedTime = 0;  // cycles played; goes past 1 for a clip that does not loop
  float length = 0;
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view name) const;
};

class Animator : public Script {
 public:
  void Fields(FieldVisitor& v) override;  // the editor fields, for scenes and prefabs
  const AnimatorController* runtimeAnimatorController = nullptr;
  float speed = 1;

  // Plays a state of layer 0 at a normalised time; without a time, a state that is already
  // current goes on and another starts at 0. Unknown states are logged and ignored.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = -std::numeric_limits<float>::infinity());
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  bool HasState(int layer, int stateHash) const;
  // Steps the animator now (the frame loop calls it with the scaled frame time).
  void StepBy(float dt);

  static int StringToHash(std::string_view name);  // CRC-32 of the text

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Advance(float dt);  // state time, transitions and events
  void Enter(const AnimatorStateData& state, float normalizedTime);
  void FireEvents(double from, double to);
  void ApplyCurves(const AnimationClipInfo& clip, double time);

  const AnimatorStateData* current_ = nullptr;
  double time_ = 0;  // seconds into the current state (clip time)
  const AnimatorStateData* pending_ = nullptr;
  float pendingTime_ = 0;
};

}  // namespace engine
