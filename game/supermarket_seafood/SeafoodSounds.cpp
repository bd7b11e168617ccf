#include "game/supermarket_seafood/SeafoodSounds.h"

#include "engine/core/Log.h"
#include "game/core/AudioManager.h"
#include "game/core/GameSoundSO.h"
#include "game/ui/GameManager.h"

namespace SeafoodSounds {

const engine::AudioClip* Get(const std::string& name) {
  GameManager* game = GameManager::Instance();
  const GameSoundSO* table = game ? game->GameSound() : nullptr;
  if (!table) return nullptr;
  const engine::AudioClip* clip = table->GetSound(name);
  if (!clip) engine::Log::Error("The game sound table has no sound '{}'", name);
  return clip;
}

void Play(const std::string& name) {
  if (AudioManager* audio = AudioManager::Instance())
    if (const engine::AudioClip* clip = Get(name)) audio->PlaySoundEffect(clip);
}

void PlayLoop(const std::string& name) {
  if (AudioManager* audio = AudioManager::Instance())
    if (const engine::AudioClip* clip = Get(name)) audio->PlaySoundLoop(clip);
}

void StopLoop() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopSoundLoop();
}

}  // namespace SeafoodSounds
