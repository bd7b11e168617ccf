// CharacterSoundSO: the eater's bite sound per dish sound type and sound per emotion.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/OrderedMap.h"
#include "engine/media/AudioClip.h"
#include "game/core/SoundType.h"

class CharacterSoundSO : public engine::Asset {
 public:
  engine::OrderedMap<SoundType, engine::AudioClip*> EatSounds;
  engine::OrderedMap<EmotionType, engine::AudioClip*> EmotionSounds;

  void Fields(engine::FieldVisitor& v) {
    v.Field("EatSounds", EatSounds);
    v.Field("EmotionSounds", EmotionSounds);
  }

  engine::AudioClip* GetEatSound(SoundType type) const;  // nothing for Non or a type without a clip
  engine::AudioClip* GetEmotionSound(EmotionType type) const;
};
