// GameSoundSO: background music per screen and seasonal event, named effects and pet sounds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/media/AudioClip.h"

class GameSoundSO : public engine::Asset {
 public:
  engine::AudioClip* BG_Supermarket = nullptr;
  engine::AudioClip* BG_Home = nullptr;
  engine::AudioClip* BG_Home_Valentine = nullptr;
  engine::AudioClip* BG_Home_Easter = nullptr;
  engine::AudioClip* BG_Fishing_Summer = nullptr;
  engine::AudioClip* BG_Home_Catch = nullptr;
  engine::AudioClip* BG_JellyLive = nullptr;
  engine::AudioClip* BG_PartimeJob = nullptr;
  engine::AudioClip* BG_MakeJelly = nullptr;
  std::vector<engine::AudioClip*> Sounds;
  std::vector<engine::AudioClip*> PetSounds;

  void Fields(engine::FieldVisitor& v);

  engine::AudioClip* GetSound(const std::string& name) const;  // first clip of that asset name
  engine::AudioClip* GetPetSound(const std::string& name) const;
  engine::AudioClip* GetHomeSound() const;  // by the current seasonal event
};
