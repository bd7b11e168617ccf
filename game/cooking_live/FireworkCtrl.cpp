/*
 * Fires particle effects at random spots until a time window closes. Firework starts two things
 * side by side, a delayed call that clears _canFire and a coroutine that shoots while the flag is
 * set; StopFirework, also run on disable, ends both.
 */
#include "game/cooking_live/FireworkCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

void FireworkCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_fireworkPrefabs", _fireworkPrefabs);
  v.Field("_randTimeMin", _randTimeMin);
  v.Field("_randTimeMax", _randTimeMax);
  v.Field("_areaLimit", _areaLimit);
}

void FireworkCtrl::Firework(float duration) {
  // Also kills the earlier closing call: after a restart 3 seconds into a 5-second window, that
  // call would close the new window after 2.
  StopFirework();
  _canFire = true;
  engine::Ref<FireworkCtrl> self(this);
  _closing = engine::Tweens::DelayedCall(duration, [self] {
    if (self) self->_canFire = false;
  });
  // The loop tests _canFire before its first shot, so the flag must already be set here.
  _coroutine = StartCoroutine(Spawn(this));
}

void FireworkCtrl::StopFirework() {
  _closing.Kill();
  StopCoroutine(_coroutine);
  _canFire = false;
}

void FireworkCtrl::OnDisable() { StopFirework(); }

void FireworkCtrl::FireOne() {
  if (_fireworkPrefabs.empty()) return;
  engine::ParticleSystem* prefab =
      _fireworkPrefabs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_fireworkPrefabs.size())))]
          .Get();
  if (!prefab) return;
  engine::ParticleSystem* firework = engine::Instantiate(prefab, &gameObject());
  if (!firework) return;
  if (_areaLimit) {
    engine::Rect r = _areaLimit->rect();
    // Offsets from the area's origin: a width of 400 gives x from -200 to 200.
    engine::Vector3 local{engine::Random::Range(-r.width / 2, r.width / 2),
                          engine::Random::Range(-r.height / 2, r.height / 2), 0};
    engine::Vector3 world = _areaLimit->TransformPoint(local);
    world.z = 0;
    firework->transform().SetPosition(world);
  }
  firework->gameObject().SetActive(true);
  firework->Play();
}

engine::Routine FireworkCtrl::Spawn(FireworkCtrl* self) {
  while (self->_canFire) {
    self->FireOne();
    // The flag is tested again only after this pause, so a closed window ends the loop without
    // another shot.
    co_await engine::WaitForSeconds{engine::Random::Range(self->_randTimeMin, self->_randTimeMax)};
  }
}
