// IngredientSO: one ingredient: its pictures, its volume (seconds of pouring) and the angles
// between which its container tilts while pouring.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/media/Sprite.h"
#include "game/cooking_live/IngredientType.h"

class IngredientSO : public engine::Asset {
 public:
  IngredientType Type = IngredientType::Water;
  engine::Sprite* Icon = nullptr;
  engine::Sprite* IconHide = nullptr;  // not read
  engine::Sprite* IconOpen = nullptr;
  engine::Sprite* Material = nullptr;
  float Volume = 1;
  float VolumeOut = 0;  // not read
  float FromAngle = 0;
  float ToAngle = 90;

  void Fields(engine::FieldVisitor& v) {
    v.Field("Type", Type);
    v.Field("Icon", Icon);
    v.Field("IconHide", IconHide);
    v.Field("IconOpen", IconOpen);
    v.Field("Material", Material);
    v.Field("Volume", Volume);
    v.Field("VolumeOut", VolumeOut);
    v.Field("FromAngle", FromAngle);
    v.Field("ToAngle", ToAngle);
  }
};
