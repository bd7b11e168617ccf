// ParticleSystem: emission cycles and particle ageing.
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

// Called by Play for the first cycle and by Simulate each time a looping system wraps round.
void ParticleSystem::StartCycle() {
  if (emission.enabled) Emit(emission.burstCount);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& ps) {
    // A system that is already emitting is not restarted. One that has stopped emitting but still
    // has particles starts a new cycle and keeps them.
    if (ps.isEmitting()) return;
    ps.playing_ = true;
    ps.emitting_ = true;
    ps.time_ = 0;
    ps.pending_ = 0;
    ps.StartCycle();
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForEachSystem(withChildren, [behavior](ParticleSystem& ps) {
    ps.emitting_ = false;
    // With particles left and StopEmitting, playing_ stays true so that Simulate goes on ageing
    // them; it clears the flag when the last one expires.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || ps.ages_.empty()) {
      ps.ages_.clear();
      ps.playing_ = false;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& ps) {
    ps.ages_.clear();
    if (!ps.emitting_) ps.playing_ = false;
  });
}

void ParticleSystem::Emit(int count) {
  // The lower bound of zero keeps the clamp range valid when maxParticles is below the current
  // count. Particles over the limit are dropped, not owed to a later step.
  int room = std::max(0, maxParticles - particleCount());
  ages_.insert(ages_.end(), static_cast<std::size_t>(std::clamp(count, 0, room)), 0.0f);
  // Particles emitted by hand on a stopped system need playing_ set, or Simulate would return
  // before ageing them.
  if (!ages_.empty()) playing_ = true;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (isEmitting() || !ages_.empty()) return true;
  if (!withChildren) return false;
  for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true))
    if (ps != this && ps->IsAlive(false)) return true;
  return false;
}

void ParticleSystem::Simulate(float dt) {
  if (!playing_ || dt <= 0) return;
  // Ageing comes before emission, so particles born in this step start at age 0.
  for (float& age : ages_) age += dt;
  std::erase_if(ages_, [this](float age) { return age >= startLifetime; });
  if (emitting_) {
    float left = dt;
    while (left > 0 && emitting_) {
      // A step ends at the cycle's end at the latest, so a long dt is split. Looping with duration
      // 5, time_ 4.5 and dt 1 runs 0.5 s, starts a new cycle with its burst, then runs the other
      // 0.5 s.
      float step = std::min(left, std::max(duration - time_, 0.0f));
      if (emission.enabled) {
        pending_ += emission.rateOverTime * step;
        // Whole particles are emitted and the fraction is carried over. At 10 per second and steps
        // of 0.016 s, 0.16 is added each time, so the seventh step reaches 1.12, emits one and
        // keeps 0.12.
        int n = static_cast<int>(std::floor(pending_));
        pending_ -= n;
        Emit(n);
      }
      time_ += step;
      left -= step;
      if (time_ < duration) break;
      if (!looping) {
        emitting_ = false;
      } else {
        time_ = 0;
        StartCycle();
        // With no duration the step is 0 and left would never shrink, so this break ends the loop
        // after one burst per call.
        if (duration <= 0) break;
      }
    }
  }
  if (!emitting_ && ages_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine
