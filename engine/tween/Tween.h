// Tween: a handle to one running tween (or sequence) of the current run's tween manager. A
// handle reads as inactive once its tween has completed or been killed; every operation on an
// inactive handle does nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace engine {

class Component;
class GameObject;

class Tween {
 public:
  Tween() = default;

  bool IsActive() const;   // not yet completed or killed
  bool IsPlaying() const;  // active and not paused
  int id() const;          // unique per tween unless SetId replaced it; 0 when inactive
  float duration() const;  // one loop, without the delay
  float elapsed() const;   // seconds played over all loops, without the delay
  int completedLoops() const;

  // Settings (chainable). Loops: count >= 1 plays that many times; 0 or less repeats for ever.
  // In Yoyo mode every loop is one leg, so 2 loops go there and back.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  Tween& SetEase(std::function<float(float)> curve);  // a custom curve of the play fraction
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetPingPong() { return SetLoops(-1, LoopType::Yoyo); }  // back and forth for ever
  Tween& SetId(int id);
  Tween& SetTarget(const GameObject* target);         // kill key; ends silently once it is destroyed
  Tween& SetTarget(const Component* target);          // the component's object
  Tween& SetUpdate(bool unscaledTime);                // true: runs on unscaled time
  Tween& OnStart(std::function<void()> call);         // after the delay, once
  Tween& OnUpdate(std::function<void()> call);        // after every step
  Tween& OnStepComplete(std::function<void()> call);  // at the end of every loop
  Tween& OnComplete(std::function<void()> call);      // once, at the end (not when killed)

  void Complete();  // jumps to the end value, fires OnComplete and ends
  void Kill(bool complete = false);
  void PlayBackwards();  // plays back to the start value, where it completes
  void PlayForward();
  void Rewind();  // jumps back to the start value and pauses
  void Pause();
  void Play();

  bool operator==(const Tween&) const = default;

 protected:
  friend class Tweens;
  friend class Sequence;
  Tween(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
  detail::TweenState* State() const;

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
