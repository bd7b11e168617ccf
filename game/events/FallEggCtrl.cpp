/*
 * Moves an egg by hand, one Fall call per frame, between SpawnEgg, which resets and shows it, and
 * OnCollect, which stops it. The object being active marks it as in use, so it becomes spawnable
 * again only when the shrink has finished.
 */
#include "game/events/FallEggCtrl.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/ui/UIManager.h"

void FallEggCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_CollectEffect", m_CollectEffect);
  v.Field("_Gravity", m_Gravity);
  v.Field("_InitialVelocity", m_InitialVelocity);
}

// The first component that implements ICollectEgg wins; further ones on the object are ignored.
void FallEggCtrl::Awake() {
  for (const auto& c : gameObject().components())
    if (dynamic_cast<ICollectEgg*>(c.get())) {
      m_Collector = engine::Ref<engine::Component>(c.get());
      break;
    }
}

ICollectEgg* FallEggCtrl::Collector() const { return dynamic_cast<ICollectEgg*>(m_Collector.Get()); }

void FallEggCtrl::SpawnEgg(engine::Vector3 pos) {
  engine::Tweens::Kill(this);  // a shrink still running from an earlier catch
  m_StopFall = false;
  m_Velocity = m_InitialVelocity;
  transform().SetPosition(pos);
  transform().SetLocalScale({1, 1, 1});
  gameObject().SetActive(true);
}

void FallEggCtrl::Fall(float factor) {
  if (m_StopFall) return;
  const float dt = engine::Time::deltaTime();
  // Velocity changes before position. With gravity -9.81, factor 1 and 0.02 s from rest, velocity
  // becomes -0.1962 and the egg drops 0.0039 units. The factor scales gravity alone.
  m_Velocity += m_Gravity * factor * dt;
  engine::Vector3 p = transform().position();
  p.y += m_Velocity * dt;
  transform().SetPosition(p);
}

void FallEggCtrl::OnCollect(CharacterBasketCtrl& basket) {
  m_StopFall = true;
  if (ICollectEgg* collector = Collector()) collector->OnCollect(basket);
  if (m_CollectEffect) {
    UIManager* ui = UIManager::Instance();
    if (engine::GameObject* effect = engine::Instantiate(m_CollectEffect.Get(), ui ? &ui->gameObject() : nullptr)) {
      effect->transform().SetPosition(transform().position());
      effect->SetActive(true);
    }
  }
  HideEgg();
}

void FallEggCtrl::HideEgg() {
  // The weak handle lets the callback find out that the egg was destroyed during the shrink.
  engine::Ref<engine::GameObject> self(&gameObject());
  engine::Tweens::Scale(transform(), 0.0f, HIDE_TIME).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}
