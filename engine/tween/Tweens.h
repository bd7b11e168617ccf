// Tweens: the tween manager of the current run, and the calls that start tweens. It steps in the
// frame's tween phase (registered with the runtime on first use). Tweens update in creation
// order; one created during that step starts at the next one. Tweens keep running on inactive
// objects and end silently once their target object (or the component they write) is destroyed.
// The default ease is Linear; the default time is scaled (frozen at time scale 0).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenState.h"

namespace engine {

class Transform;

class Tweens {
 public:
  // Value tweens from -> to, calling onUpdate with each value.
  static Tween Value(float from, float to, float duration, std::function<void(float)> onUpdate);
  static Tween Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onUpdate);
  static Tween Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate);
  static Tween Value(Color from, Color to, float duration, std::function<void(Color)> onUpdate);

  // Getter/setter tweens: from the getter's value when the tween starts, to end.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

  // Transform tweens, from the current value when they start; the target is the transform's object.
  static Tween Move(Transform& t, Vector3 to, float duration);  // world position
  static Tween MoveX(Transform& t, float to, float duration);
  static Tween MoveY(Transform& t, float to, float duration);
  static Tween MoveZ(Transform& t, float to, float duration);
  static Tween LocalMove(Transform& t, Vector3 to, float duration);
  static Tween LocalMoveX(Transform& t, float to, float duration);
  static Tween LocalMoveY(Transform& t, float to, float duration);
  static Tween LocalMoveZ(Transform& t, float to, float duration);
  static Tween Scale(Transform& t, Vector3 to, float duration);  // local scale
  static Tween Scale(Transform& t, float to, float duration);    // uniform local scale
  // Euler angles in degrees, each axis taking the short way from its current angle.
  static Tween Rotate(Transform& t, Vector3 to, float duration);  // world
  static Tween LocalRotate(Transform& t, Vector3 to, float duration);

  // Any component property; the target is the subject's object.
  static Tween Property(Component& subject, const TweenProperty& property, std::array<float, 4> to, float duration);

  // Calls `call` after `delay` seconds (a zero delay: at the next tween step). With a target,
  // it is killed with the target's tweens and dropped once the target is destroyed.
  static Tween DelayedCall(float delay, std::function<void()> call, const GameObject* target = nullptr);

  static Sequence NewSequence();

  // Kill every top-level tween of a target object, or with an id; returns how many.
  // complete = true jumps each to its end and fires its OnComplete first.
  static int Kill(const GameObject* target, bool complete = false);
  static int Kill(const Component* target, bool complete = false);  // the component's object
  static int Kill(int id, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const GameObject* target);
  static bool IsTweening(int id);
  static int ActiveCount();  // running top-level tweens and sequences

  // The manager of the current run (created and registered on first use).
  static Tweens& Instance();
  static Tweens* TryInstance();  // null without a runtime

  Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Steps every tween once: scaled ones by dt, unscaled ones by unscaledDt. The runtime calls it.
  void Update(float dt, float unscaledDt);

 private:
  friend class Tween;
  friend class Sequence;
  using State = detail::TweenState;

  Tween Create(float duration);
  State* StateOf(const Tween& t) { return Find(t.slot_, t.generation_); }
  template <class T>
  static Tween ValueTween(T from, T to, float duration, std::function<void(T)> onUpdate);
  template <class T>
  static Tween GetterTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
  State* Find(uint32_t slot, uint32_t generation);
  State& At(uint32_t slot) { return chunks_[slot >> kChunkBits][slot & (kChunkSize - 1)]; }
  uint32_t AddSlot();

  bool StepPlain(State& s, double dt);
  void Advance(uint32_t slot, double dt);
  void StartTween(uint32_t slot);
  void Goto(uint32_t slot, double position, bool callbacks);
  void GotoSequence(uint32_t slot, double position, bool callbacks);
  void RenderLeaf(uint32_t slot, double position, bool callbacks);
  void SweepSequence(uint32_t slot, double from, double to, bool callbacks);
  void Finish(uint32_t slot, bool callbacks);
  void CompleteNow(uint32_t slot);
  void KillSlot(uint32_t slot);
  bool TargetGone(const State& s) const;
  int KillWhere(const std::function<bool(const State&)>& match, bool complete);
  void Release(uint32_t slot);
  void Compact();

  // Fixed-size chunks keep addresses stable (callbacks may create tweens mid-step) and
  // neighbours close in memory.
  static constexpr uint32_t kChunkBits = 10;
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;
  std::vector<std::unique_ptr<State[]>> chunks_;
  uint32_t slotCount_ = 0;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> order_;    // top-level tweens in creation order
  std::vector<uint32_t> pending_;  // created since the last step began
  std::vector<uint32_t> dead_;     // killed, released after the step
  Runtime::SystemToken system_ = 0;
  bool updating_ = false;
  bool dirty_ = false;  // order lists hold killed or adopted tweens
  int nextId_ = 0;
};

}  // namespace engine
