/*
 * Lists or clears child objects and removes particle objects once their effect has ended.
 */
#include "game/core/ComponentExtension.h"

std::vector<engine::Transform*> ComponentExtension::GetChildren(const engine::Component& parent) {
  std::vector<engine::Transform*> out;
  for (engine::GameObject* child : parent.gameObject().Children()) out.push_back(&child->transform());
  return out;
}

// Destruction must be immediate: the loop ends only when childCount drops, which a deferred
// removal would not do in time.
void TransformExtension::RemoveChildren(engine::Transform& transform) {
  while (transform.childCount() > 0) engine::DestroyImmediate(&transform.GetChild(0)->gameObject());
}

void AutoDestroyParticleSystem::Update() {
  if (ps && !ps->IsAlive()) engine::Destroy(&gameObject());
}

void AutoDestroyParticle::Update() {
  if (_particleSystem && !_particleSystem->IsAlive()) engine::Destroy(&gameObject());
}
