/*
 * Binds the kettle's references and the two start positions that KettleCtrl::ResetKettle puts the
 * kettle and stream back to.
 */
#include "game/supermarket_seafood/Kettle.h"

#include "game/supermarket_seafood/KettleCtrl.h"

void Kettle::Fields(engine::FieldVisitor& v) {
  v.Field("kettleCtrl", kettleCtrl);
  v.Field("rectTransform", rectTransform);
  v.Field("kettleStartPos", kettleStartPos);
  v.Field("anim", anim);
  v.Field("waterImg", waterImg);
  v.Field("waterStartPos", waterStartPos);
  v.Field("btn", btn);
}
