/*
 * Each enable starts a coroutine that waits the set seconds, then returns the object to the
 * SmartPool.
 */
#include "game/core/DeSpawnByTime.h"

#include "game/core/SmartPool.h"

void DeSpawnByTime::OnEnable() { StartCoroutine(WaitAndDespawn(this, time)); }

engine::Routine DeSpawnByTime::WaitAndDespawn(DeSpawnByTime* self, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (SmartPool* pool = SmartPool::Instance()) pool->Despawn(&self->gameObject());
}
