/*
 * Binds the bowl's references, start position and spice list to string keys through a field
 * visitor; the motions are driven from BowlCtrl.
 */
#include "game/supermarket_seafood/Bowl.h"

#include "game/supermarket_seafood/BowlCtrl.h"
#include "game/supermarket_seafood/Spice.h"

void Bowl::Fields(engine::FieldVisitor& v) {
  v.Field("bowlCtrl", bowlCtrl);
  v.Field("rectTransform", rectTransform);
  v.Field("spiceContain", spiceContain);
  v.Field("bowlStartPos", bowlStartPos);
  v.Field("bowlBtn", bowlBtn);
  v.Field("listSpice", listSpice);
}
