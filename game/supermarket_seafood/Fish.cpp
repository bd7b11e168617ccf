/*
 * Binds the creature's references to string keys; fishSO is left out because it is set at spawn.
 */
#include "game/supermarket_seafood/Fish.h"

#include "game/supermarket_seafood/FishCtrl.h"

void Fish::Fields(engine::FieldVisitor& v) {
  v.Field("rectTransform", rectTransform);
  v.Field("fishCtrl", fishCtrl);
  v.Field("kingCrabAds", kingCrabAds);
  v.Field("octopusAds", octopusAds);
  v.Field("lobsterAds", lobsterAds);
}
