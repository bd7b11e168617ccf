// Sequence: a tween made of other tweens and callbacks laid out on one timeline. Configure a
// tween (duration, delay, loops) before adding it; it is then played by the sequence only.
// Endless tweens play one loop inside a sequence.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(Tween tween);  // after everything so far
  Sequence& AppendCallback(std::function<void()> call);
  Sequence& AppendInterval(float seconds);
  Sequence& Join(Tween tween);              // at the start of the last appended tween
  Sequence& Insert(float at, Tween tween);  // at a time from the sequence's start
  Sequence& InsertCallback(float at, std::function<void()> call);

 private:
  friend class Tweens;
  Sequence(uint32_t slot, uint32_t generation) : Tween(slot, generation) {}
  bool Add(float at, Tween tween, bool moveEnd);
};

}  // namespace engine
