/*
 * Turns each stove state into one animation change through Play; without a stove or its animation
 * the calls do nothing, and no state is kept here.
 */
#include "game/supermarket_seafood/StoveCtrl.h"

void StoveCtrl::Fields(engine::FieldVisitor& v) { v.Field("stove", stove); }

void StoveCtrl::Play(const std::string& name, bool loop) {
  if (stove && stove->anim) stove->anim->ChangeAnimation(name, loop);
}

void StoveCtrl::ResetStove() {
  if (stove) Play(stove->idle_0, true);
}

void StoveCtrl::EnableStove() {
  if (stove) Play(stove->idle_1, true);
}

void StoveCtrl::TurnOnStove() {
  if (stove) Play(stove->open, false);
}

void StoveCtrl::SetStoveFire() {
  if (stove) Play(stove->fire, true);
}
