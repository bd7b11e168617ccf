/*
 * Shows the object, picks its sprite, then sizes the image, in that order because the native size
 * comes from the sprite. Without any frames the previous sprite stays.
 */
#include "game/supermarket_seafood/FoodInPlate.h"

#include "engine/core/GameObject.h"

void FoodInPlate::Fields(engine::FieldVisitor& v) {
  v.Field("foodRect", foodRect);
  v.Field("foodImage", foodImage);
  v.Field("foodIndex", foodIndex);
}

void FoodInPlate::SetData() {
  gameObject().SetActive(true);
  SetImage();
  SetWidthHeight();
}

void FoodInPlate::SetImage() {
  if (!foodImage) return;
  if (fishSO && !fishSO->Steps.empty()) foodImage->SetSprite(fishSO->Steps.front());
  if (toppingSO && !toppingSO->Steps.empty()) foodImage->SetSprite(toppingSO->Steps.front());
}

void FoodInPlate::SetWidthHeight() {
  if (foodImage) foodImage->SetNativeSize();
}
