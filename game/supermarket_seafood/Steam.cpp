/*
 * Shifts two pictures to opposite sides of their base places and swaps them after each wait, for
 * as long as the component lives.
 */
#include "game/supermarket_seafood/Steam.h"

void Steam::Fields(engine::FieldVisitor& v) {
  v.Field("steamA", steamA);
  v.Field("steamB", steamB);
  v.Field("moveDistance", moveDistance);
  v.Field("moveInterval", moveInterval);
}

// The base places are read once, so that a steam stopped half-way starts again from them.
void Steam::Awake() {
  if (steamA) basePosA = steamA->anchoredPosition();
  if (steamB) basePosB = steamB->anchoredPosition();
}

void Steam::StartSteam() { StartCoroutine(SteamAlternatingLoop()); }

engine::Routine Steam::SteamAlternatingLoop() { return Alternate(engine::Ref<Steam>(this)); }

// Static with a Ref, because the component may go during the wait; hence the second check after
// it.
engine::Routine Steam::Alternate(engine::Ref<Steam> self) {
  float sign = 1;
  while (self) {
    co_await engine::WaitForSeconds{self->moveInterval};
    if (!self) co_return;
    self->Place(sign);
    sign = -sign;
  }
}

// Offsets start from the base, so nothing drifts: at distance 50, A is at +50 and B at -50, then
// swapped.
void Steam::Place(float signA) {
  if (steamA) steamA->SetAnchoredPosition({basePosA.x, basePosA.y + signA * moveDistance});
  if (steamB) steamB->SetAnchoredPosition({basePosB.x, basePosB.y - signA * moveDistance});
}
