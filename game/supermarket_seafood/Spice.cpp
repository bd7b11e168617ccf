/*
 * Registers Spice's references and start pose with the field visitor, keyed by the exact member
 * names.
 */
#include "game/supermarket_seafood/Spice.h"

#include "game/supermarket_seafood/SpiceCtrl.h"

void Spice::Fields(engine::FieldVisitor& v) {
  v.Field("rectTransform", rectTransform);
  v.Field("spiceCtrl", spiceCtrl);
  v.Field("spiceStartPos", spiceStartPos);
  v.Field("spiceStartRotate", spiceStartRotate);
  v.Field("stoveRect", stoveRect);
  v.Field("destination", destination);
}
