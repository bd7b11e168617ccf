// FallEggCtrl: one falling egg. It falls under gravity from its spawn point until caught; a catch
// applies the egg's ICollectEgg effect, leaves a catch effect under the UI root and shrinks the
// egg away, which returns it to its pool (an inactive egg may be spawned again).
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "game/events/ICollectEgg.h"

class CharacterBasketCtrl;

class FallEggCtrl : public engine::Script {
  QUIMBEL_COMPONENT(FallEggCtrl, engine::Script)
 public:
  static constexpr float HIDE_TIME = 0.25f;

  engine::Ref<engine::GameObject> m_CollectEffect;  // template of the catch effect; may be empty
  float m_Gravity = -9.81f;                         // units per second squared (negative: down)
  float m_InitialVelocity = 0.0f;
  bool m_StopFall = false;
  float m_Velocity = 0.0f;

  void Fields(engine::FieldVisitor& v) override;

  virtual bool CanSpawn() const { return !gameObject().activeSelf(); }
  virtual void SpawnEgg(engine::Vector3 pos);
  virtual void OnCollect(CharacterBasketCtrl& basket);
  virtual void Fall(float factor);  // one frame of scaled time
  virtual void HideEgg();

  ICollectEgg* Collector() const;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Component> m_Collector;  // the ICollectEgg on this object
};
