// Small extensions of components, transforms and particles.
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class ComponentExtension {
 public:
  // The direct child transforms of the component's object, in order.
  static std::vector<engine::Transform*> GetChildren(const engine::Component& parent);
};

class TransformExtension {
 public:
  // Destroys the first child immediately until none is left.
  static void RemoveChildren(engine::Transform& transform);
};

// Destroys its object once its particle system (taken at start) is no longer alive.
class AutoDestroyParticleSystem : public engine::Script {
  QUIMBEL_COMPONENT(AutoDestroyParticleSystem, engine::Script)
 public:
  engine::Ref<engine::ParticleSystem> ps;

 protected:
  void Start() override { ps = GetComponent<engine::ParticleSystem>(); }
  void Update() override;
};

// The same, with the particle system taken at creation.
class AutoDestroyParticle : public engine::Script {
  QUIMBEL_COMPONENT(AutoDestroyParticle, engine::Script)
 public:
  engine::Ref<engine::ParticleSystem> _particleSystem;

 protected:
  void Awake() override { _particleSystem = GetComponent<engine::ParticleSystem>(); }
  void Update() override;
};

// An empty component.
class Test : public engine::Script {
  QUIMBEL_COMPONENT(Test, engine::Script)
};
