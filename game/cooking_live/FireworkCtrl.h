// FireworkCtrl: fireworks at random points of an area, one after another with random pauses,
// for a window of time. Nothing in the game starts it.
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class FireworkCtrl : public engine::Script {
  QUIMBEL_COMPONENT(FireworkCtrl, engine::Script)
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> _fireworkPrefabs;
  float _randTimeMin = 0.5f;
  float _randTimeMax = 1.0f;
  engine::Ref<engine::RectTransform> _areaLimit;

  void Fields(engine::FieldVisitor& v) override;

  // Opens the firing window for duration seconds (restarting any open one).
  void Firework(float duration);
  void StopFirework();
  bool CanFire() const { return _canFire; }

 protected:
  void OnDisable() override;

 private:
  static engine::Routine Spawn(FireworkCtrl* self);
  void FireOne();

  bool _canFire = false;
  engine::RoutineHandle _coroutine;
  engine::Tween _closing;
};
