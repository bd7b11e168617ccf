/*
 * Finds clips by enum key; the result starts as null, which is what a missing entry returns.
 */
#include "game/core/CharacterSoundSO.h"

engine::AudioClip* CharacterSoundSO::GetEatSound(SoundType type) const {
  // An entry stored under Non is ignored.
  if (type == SoundType::Non) return nullptr;
  engine::AudioClip* clip = nullptr;
  EatSounds.TryGetValue(type, clip);
  return clip;
}

engine::AudioClip* CharacterSoundSO::GetEmotionSound(EmotionType type) const {
  engine::AudioClip* clip = nullptr;
  EmotionSounds.TryGetValue(type, clip);
  return clip;
}
