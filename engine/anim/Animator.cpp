// Animator: state time, transitions at clip end, and clip events.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
// Plays one layer of controller states, driving scale and alpha curves and calling animation event
// methods. Play only records a request; the next step enters it in Advance, which otherwise enters
// the default state or moves the current one on. Curves are applied after Advance, so they show
// the state reached in that step. State time is in seconds of the clip and keeps growing over
// loops; ApplyCurves and FireEvents fold it into cycles.
constexpr int kMaxCyclesPerStep = 1000;
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
  int h = Animator::StringToHash(name);
  // A name that hashes to 0 matches nothing.
  return h != 0 && (h == shortNameHash || h == fullPathHash);
}

// The common CRC-32, bit by bit: it starts from all ones and is inverted at the end. The cast to
// int can make the result negative.
int Animator::StringToHash(std::string_view name) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char ch : name) {
    crc ^= ch;
    // The subtraction gives a mask of all ones when the low bit is set and 0 otherwise, so the
    // polynomial is applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return static_cast<int>(~crc);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!runtimeAnimatorController) {
    Log::Warning("Animator on '{}' has no controller: cannot play '{}'", gameObject().path(), stateName);
    return;
  }
  const AnimatorStateData* state = runtimeAnimatorController->FindState(stateName);
  if (layer != 0 || !state) {
    Log::Warning("Animator.Play: state '{}' could not be found on layer {} of '{}'", stateName, layer,
                 gameObject().path());
    return;
  }
  // Negative infinity means no start time was asked for: a state that is already playing goes on
  // undisturbed, and another one starts at 0.
  bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
  if (keep && state == current_ && !pending_) return;
  pending_ = state;
  pendingTime_ = keep ? 0 : normalizedTime;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer != 0 || !current_) return info;
  info.shortNameHash = StringToHash(current_->name);
  info.fullPathHash = StringToHash("Base Layer." + current_->name);
  info.length = current_->clip.length;
  info.loop = current_->clip.loop;
  info.speed = current_->speed;
  // Goes past 1 as a loop repeats: 3 seconds into a 2 second clip gives 1.5. A clip without length
  // counts as finished.
  info.normalizedTime = info.length > 0 ? static_cast<float>(time_ / info.length) : 1.0f;
  return info;
}

bool Animator::HasState(int layer, int stateHash) const {
  if (layer != 0 || !runtimeAnimatorController) return false;
  for (const auto& s : runtimeAnimatorController->states)
    if (StringToHash(s.name) == stateHash || StringToHash("Base Layer." + s.name) == stateHash) return true;
  return false;
}

void Animator::Enter(const AnimatorStateData& state, float normalizedTime) {
  current_ = &state;
  // Converts a fraction of the clip into seconds: 0.5 of a 2 second clip is 1.
  time_ = double(normalizedTime) * state.clip.length;
}

void Animator::OnEnable() {
  // Dropping the state makes the next step enter the default one from its beginning. A pending
  // Play is kept and takes precedence there.
  current_ = nullptr;
  time_ = 0;
}

void Animator::Update() { StepBy(Time::deltaTime()); }

void Animator::StepBy(float dt) {
  if (!runtimeAnimatorController) return;
  Advance(dt);
  if (current_) ApplyCurves(current_->clip, time_);
}

void Animator::Advance(float dt) {
  if (pending_) {
    Enter(*pending_, pendingTime_);
    pending_ = nullptr;
    // FireEvents leaves out the lower bound, so the window opens a hair earlier to include the
    // start time itself. The step's dt is not used on entry.
    FireEvents(time_ - 1e-9, time_);  // an event at the start time fires on entry
    return;
  }
  if (!current_) {
    if (const AnimatorStateData* def = runtimeAnimatorController->DefaultState()) Enter(*def, 0);
    if (current_) FireEvents(-1e-9, 0);
    return;
  }
  const AnimatorStateData* state = current_;
  double from = time_;
  time_ += double(dt) * speed * state->speed;
  FireEvents(from, time_);
  // The automatic move to the next state happens only at the end of a clip that doesn't loop. A
  // Play made by an event receiver sets pending_ and wins over it.
  if (current_ != state || pending_ || state->clip.loop || state->next.empty() || time_ < state->clip.length) return;
  const AnimatorStateData* next = runtimeAnimatorController->FindState(state->next);
  if (!next) return;
  ApplyCurves(state->clip, state->clip.length);  // what the next state leaves alone ends at its final value
  double leftover = (time_ - state->clip.length) / std::max(double(state->speed), 1e-6);
  Enter(*next, 0);
  from = 0;
  time_ = leftover * next->speed * speed;
  FireEvents(from - 1e-9, time_);
}

void Animator::ApplyCurves(const AnimationClipInfo& clip, double time) {
  if (clip.curves.empty()) return;
  double t = time;
  // A negative time is raised to 0 first, since fmod would keep its sign. With length 2, time 5
  // samples at 1, and time 4 samples at 0 again.
  if (clip.loop && clip.length > 0) t = std::fmod(std::max(t, 0.0), double(clip.length));
  else t = std::clamp(t, 0.0, double(std::max(clip.length, 0.0f)));
  for (const ClipCurve& c : clip.curves) {
    // An empty path means the animator's own object; a path that finds nothing skips just that
    // curve.
    Transform* target = c.path.empty() ? &transform() : transform().Find(c.path);
    if (!target) continue;
    const float v = c.curve.Evaluate(static_cast<float>(t));
    // Scale sets all three axes to the same value. Other curves set the alpha of a CanvasGroup,
    // and do nothing if the target has none.
    if (c.property == ClipCurve::Property::Scale) {
      target->SetLocalScale({v, v, v});
    } else if (auto* group = target->gameObject().GetComponent<CanvasGroup>()) {
      group->SetAlpha(v);
    }
  }
}

void Animator::FireEvents(double from, double to) {
  if (to <= from || !current_ || current_->clip.events.empty()) return;
  const AnimatorStateData* state = current_;
  double len = state->clip.length;
  bool cycles = state->clip.loop && len > 0;
  int first = cycles ? static_cast<int>(std::floor(std::max(from, 0.0) / len)) : 0;
  // Bounds the loop after a very long step; events of later cycles are not fired.
  int last = cycles ? std::min(static_cast<int>(std::floor(to / len)), first + kMaxCyclesPerStep) : 0;
  for (int k = first; k <= last; ++k) {
    for (const auto& ev : state->clip.events) {
      double at = (cycles ? k * len : 0) + ev.time;
      if (at <= from || at > to) continue;
      if (AnimationEventMethods::Dispatch(gameObject(), ev) == 0)
        Log::Error("'{}' AnimationEvent '{}' on animation '{}' has no receiver! Are you missing a component?",
                   gameObject().name(), ev.functionName, state->clip.name);
      if (current_ != state) return;  // a receiver played another state
    }
  }
}

}  // namespace engine
