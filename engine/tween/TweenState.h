// The state of one tween or sequence inside the manager (not part of the public API).
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

inline constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();

// Callbacks and rarely used settings, allocated only when one is set.
struct TweenExtras {
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<float(float)> curve;        // replaces the ease when set
  std::function<void(float*)> startGetter;  // reads the start value of a getter/setter tween
};

struct SequenceItem {
  float at = 0.0f;
  uint32_t slot = kNoSlot;  // a child tween, or kNoSlot for a callback
  uint32_t generation = 0;
  std::function<void()> call;
};

struct SequenceData {
  std::vector<SequenceItem> items;
  float end = 0.0f;        // where the next Append goes
  float lastStart = 0.0f;  // where a Join goes
};

// Where a value tween sends its value.
using ValueSink = std::variant<std::monostate, std::function<void(float)>, std::function<void(Vector2)>,
                               std::function<void(Vector3)>, std::function<void(Color)>>;

struct TweenState {
  // Read on every step: kept together at the front.
  uint32_t generation = 0;
  bool alive = false;
  bool started = false;
  bool paused = false;
  bool unscaled = false;
  bool isSequence = false;
  bool completeFired = false;  // a child's OnComplete, once per pass through its end
  bool watched = false;        // has a target or subject whose destruction ends it
  int8_t direction = 1;
  Ease ease = Ease::Linear;
  LoopType loopType = LoopType::Restart;
  int loops = 1;              // 0 or less: endless
  uint32_t parent = kNoSlot;  // the sequence holding this tween
  float duration = 0.0f;
  float delayLeft = 0.0f;
  double position = 0.0;     // seconds played over all loops
  double invDuration = 0.0;  // 1 / duration, set at the start
  float from[4] = {0, 0, 0, 0};
  float to[4] = {0, 0, 0, 0};
  const TweenProperty* property = nullptr;
  std::unique_ptr<TweenExtras> extras;
  ValueSink sink;
  Ref<GameObject> target;  // kill key; the tween ends silently once it is gone
  Ref<Component> subject;  // the component written to
  // Set up once.
  int id = 0;
  float delay = 0.0f;
  double seqTime = -1.0;  // a sequence's timeline time at its last step (-1: before its start)
  std::unique_ptr<SequenceData> sequence;

  bool endless() const { return loops <= 0 && duration > 0.0f; }
  double total() const {
    return endless() ? std::numeric_limits<double>::infinity()
                     : static_cast<double>(duration) * (loops < 1 ? 1 : loops);
  }
  TweenExtras& Extras() {
    if (!extras) extras = std::make_unique<TweenExtras>();
    return *extras;
  }
};

}  // namespace detail
}  // namespace engine
