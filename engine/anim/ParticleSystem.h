// ParticleSystem: particles as ages and lifetimes, without drawing detail. A system emits for
// `duration` seconds (again and again when looping) at a rate plus a burst at each cycle's
// start; it is alive while it emits or has particles left.
#pragma once

#include <vector>

#include "engine/core/Script.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Script {
 public:
  void Fields(FieldVisitor& v) override;  // the editor fields, for scenes and prefabs
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    int burstCount = 0;       // particles at the start of each cycle
  };

  float duration = 5;
  float startLifetime = 5;
  bool looping = true;
  bool playOnAwake = true;  // plays when the object becomes active
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  EmissionModule emission;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);  // removes the particles, emission goes on
  void Emit(int count);
  void Simulate(float dt);  // steps this system by dt now

  bool IsAlive(bool withChildren = true) const;
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isStopped() const { return !playing_; }
  int particleCount() const { return static_cast<int>(ages_.size()); }
  float time() const { return time_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  template <class F>
  void ForEachSystem(bool withChildren, F&& f);
  void StartCycle();

  std::vector<float> ages_;
  float time_ = 0;
  float pending_ = 0;  // fractional particles owed by the rate
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine
