// FishSO: one sea creature, which is also a seafood dish: its reaction and eating sound, its swim
// and hit-box values, its spawn weight, its dish frames (whole first) and eating tool.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/media/Sprite.h"
#include "game/core/SoundType.h"

class FishSO : public engine::Asset {
 public:
  EmotionType Emotion = EmotionType::None;
  SoundType EatSound = SoundType::Non;
  std::string Name;
  bool Ads = false;
  float Speed = 0.0f;
  float Rate = 0.0f;
  int Width = 0;
  int Height = 0;
  float XScale = 1.0f;
  float YScale = 1.0f;
  float OffSet = 0.0f;
  std::vector<engine::Sprite*> Steps;
  engine::Sprite* Tool = nullptr;

  void Fields(engine::FieldVisitor& v) {
    v.Field("Emotion", Emotion);
    v.Field("EatSound", EatSound);
    v.Field("Name", Name);
    v.Field("Ads", Ads);
    v.Field("Speed", Speed);
    v.Field("Rate", Rate);
    v.Field("Width", Width);
    v.Field("Height", Height);
    v.Field("XScale", XScale);
    v.Field("YScale", YScale);
    v.Field("OffSet", OffSet);
    v.Field("Steps", Steps);
    v.Field("Tool", Tool);
  }
};
