/*
 * Plays the decoration room's sounds and haptics through the shared managers, quietly doing
 * nothing when a manager, the sound table or the clip is absent.
 */
#include "game/progression/DecorRoomSounds.h"

#include "game/core/AudioManager.h"
#include "game/ui/GameManager.h"

void DecorRoomSounds::Play(const char* name) {
  GameManager* game = GameManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (!game || !game->GameSound() || !audio) return;
  if (engine::AudioClip* clip = game->GameSound()->GetSound(name)) audio->PlaySoundEffect(clip);
}

void DecorRoomSounds::Haptic() {
  if (AudioManager* audio = AudioManager::Instance()) audio->Vibration(VEK::ImpactFeedbackStyle::Light);
}
