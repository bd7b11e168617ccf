/*
 * Registers the stove's controller, animation and animation names with the field visitor under
 * their member names.
 */
#include "game/supermarket_seafood/Stove.h"

#include "game/supermarket_seafood/StoveCtrl.h"

void Stove::Fields(engine::FieldVisitor& v) {
  v.Field("stoveCtrl", stoveCtrl);
  v.Field("anim", anim);
  v.Field("idle_0", idle_0);
  v.Field("idle_1", idle_1);
  v.Field("open", open);
  v.Field("fire", fire);
}
