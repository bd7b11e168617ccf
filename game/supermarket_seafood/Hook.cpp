/*
 * Polls the fish listed by FishingEvent from a coroutine and, at the first one whose box holds the
 * hook, records it on the fisher, tells its controller and kills the tweens on its object.
 * StartCheckFish returns the handle that StopCheckFish needs. The two share isCheckingFish, which
 * a catch or a stop clears to end the loop.
 */
#include "game/supermarket_seafood/Hook.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "game/supermarket_seafood/FishCtrl.h"
#include "game/supermarket_seafood/Fisher.h"
#include "game/supermarket_seafood/FishingEvent.h"
#include "game/supermarket_seafood/SeafoodSounds.h"

void Hook::Fields(engine::FieldVisitor& v) {
  v.Field("fisher", fisher);
  v.Field("rectTransform", rectTransform);
  v.Field("rope", rope);
}

bool Hook::IsTouchFish(engine::Vector3 hookPos, engine::Vector3 fishPos, float halfWidth, float halfHeight) {
  // Edges count as a touch. A Width of 80 gives a half width of 40, so a hook 40 units to the side
  // is still on the fish and one 41 away is not.
  return std::fabs(hookPos.y - fishPos.y) <= halfHeight && std::fabs(hookPos.x - fishPos.x) <= halfWidth;
}

engine::RoutineHandle Hook::StartCheckFish() { return StartCoroutine(CheckFish(engine::Ref<Hook>(this))); }

void Hook::StopCheckFish(engine::RoutineHandle& handle) {
  isCheckingFish = false;
  if (handle) StopCoroutine(handle);
  handle = {};
}

engine::Routine Hook::CheckFish(engine::Ref<Hook> self) {
  self->isCheckingFish = true;
  // The hook may be destroyed during the wait, so the reference is tested again before its flag is
  // read.
  while (self && self->isCheckingFish) {
    if (self->TryCatch()) {
      self->isCheckingFish = false;
      co_return;
    }
    co_await engine::WaitForSeconds{kPollSeconds};
  }
}

bool Hook::TryCatch() {
  FishingEvent* sea = FishingEvent::Instance();
  if (!sea || !fisher) return false;
  const engine::Vector3 hookPos = transform().position();
  for (const auto& ref : sea->ListFish()) {
    Fish* fish = ref.Get();
    if (!fish || !fish->fishSO || !fish->gameObject().activeInHierarchy()) continue;
    const float halfW = static_cast<float>(fish->fishSO->Width) * 0.5f;
    const float halfH = static_cast<float>(fish->fishSO->Height) * 0.5f;
    if (!IsTouchFish(hookPos, fish->transform().position(), halfW, halfH)) continue;
    fisher->currentFish = engine::Ref<Fish>(fish);
    if (fish->fishCtrl) fish->fishCtrl->GotCaught(this);
    SeafoodSounds::Play("gotcha");
    engine::Tweens::Kill(&fish->gameObject());
    return true;
  }
  return false;
}
