/*
 * Plays music and effects through separate audio sources and keeps the volume and vibration
 * choices in Preferences. A stored volume change is written and saved first, then read back,
 * converted to decibels for the mixer and followed by a refresh of the sources in that group. The
 * two music sources take turns, with isPlayingMainMusic guarding the main one against restarts.
 * Sources are checked before use, so an unassigned one leaves its call silent.
 */
#include "game/core/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Preferences.h"
#include "engine/media/Vibration.h"

void AudioManager::Fields(engine::FieldVisitor& v) {
  v.Field("audioMixer", audioMixer);
  v.Field("audioMain", audioMain);
  v.Field("audioGamePlay", audioGamePlay);
  v.Field("audioSoundEffect", audioSoundEffect);
  v.Field("audioSoundEffectLoop", audioSoundEffectLoop);
  v.Field("audioClick", audioClick);
  v.Field("audioSourceDrink", audioSourceDrink);
  v.Field("audioSourceShakeDrink", audioSourceShakeDrink);
}

void AudioManager::Awake() {
  engine::KeepAcrossScenes(&gameObject());
  using engine::Preferences;
  // With no stored key the volume starts at full, 1.0. The setter writes that value back, so the
  // key exists from here on and the getters' fallback of 0 no longer applies.
  SetMusicVolumn(Preferences::HasKey(KEY_MUSIC) ? Preferences::GetFloat(KEY_MUSIC) : 1.0f);
  SetSoundVolumn(Preferences::HasKey(KEY_SOUND) ? Preferences::GetFloat(KEY_SOUND) : 1.0f);
}

float AudioManager::GetMusicVolumn() { return engine::Preferences::GetFloat(KEY_MUSIC, 0.0f); }
float AudioManager::GetSoundVolumn() { return engine::Preferences::GetFloat(KEY_SOUND, 0.0f); }

// The lower bound keeps log10 away from zero, where it is minus infinity. A volume of 0 gives 20 *
// log10(1e-8) = -160 dB, 0.5 gives about -6 dB, and 1 or more gives 0 dB.
float AudioManager::VolumeToDb(float volume) { return 20.0f * std::log10(std::clamp(volume, 1e-8f, 1.0f)); }

void AudioManager::SetMusicVolumn(float volume) {
  engine::Preferences::SetFloat(KEY_MUSIC, volume);
  engine::Preferences::Save();
  SetMusic(engine::Preferences::GetFloat(KEY_MUSIC));
}

void AudioManager::SetSoundVolumn(float volume) {
  engine::Preferences::SetFloat(KEY_SOUND, volume);
  engine::Preferences::Save();
  SetSound(engine::Preferences::GetFloat(KEY_SOUND));
}

void AudioManager::SetMusic(float volume) {
  if (audioMixer) audioMixer->SetFloat("Music", VolumeToDb(volume));
  for (auto* s : {audioMain.Get(), audioGamePlay.Get()})
    if (s) s->RefreshVolumes();
}

void AudioManager::SetSound(float volume) {
  if (audioMixer) audioMixer->SetFloat("Sound", VolumeToDb(volume));
  for (auto* s : {audioSoundEffect.Get(), audioSoundEffectLoop.Get(), audioClick.Get(), audioSourceDrink.Get(),
                  audioSourceShakeDrink.Get()})
    if (s) s->RefreshVolumes();
}

void AudioManager::PlayBMG(const engine::AudioClip* sound) {
  engine::AudioSource* main = audioMain.Get();
  if (!main) return;
  main->Stop();
  main->clip = sound;
  main->Play();
}

void AudioManager::PlayMusicMain() {
  // The flag lets repeated calls leave the running main track alone instead of starting it over.
  // PlayMusicGamePlay clears it, so the next call here plays again.
  if (!isPlayingMainMusic) {
    if (audioMain) audioMain->Play();
    isPlayingMainMusic = true;
  }
  if (audioGamePlay) audioGamePlay->Stop();
}

void AudioManager::PlayMusicGamePlay() {
  if (audioGamePlay) audioGamePlay->Play();
  if (audioMain) audioMain->Stop();
  isPlayingMainMusic = false;
}

void AudioManager::SetAudioGamePlay(const engine::AudioClip* audioClip) {
  if (audioGamePlay) audioGamePlay->clip = audioClip;
}

void AudioManager::PlaySoundEffect(const engine::AudioClip* clip) {
  if (audioSoundEffect) audioSoundEffect->PlayOneShot(clip);
}

void AudioManager::PlaySoundLoop(const engine::AudioClip* sound) {
  engine::AudioSource* loop = audioSoundEffectLoop.Get();
  if (!loop) return;
  loop->clip = sound;
  loop->Play();
}

void AudioManager::StopSoundLoop() {
  if (audioSoundEffectLoop) audioSoundEffectLoop->Stop();
}

void AudioManager::PlayAudioClick() {
  if (audioClick) audioClick->Play();
}

void AudioManager::PlayAudioDrink(const engine::AudioClip* clip) {
  if (!canPlayDrinkSource) return;
  // The gate closes before anything plays, so drink calls in the next 1.5 seconds are dropped, not
  // queued. It closes even when audioSourceDrink is unassigned.
  canPlayDrinkSource = false;
  if (audioSourceDrink) audioSourceDrink->PlayOneShot(clip);
  StartCoroutine(UnblockDrink(this));
}

engine::Routine AudioManager::UnblockDrink(AudioManager* self) {
  co_await engine::WaitForSeconds{1.5f};
  self->canPlayDrinkSource = true;
}

void AudioManager::OnShakeDrinkSource(const engine::AudioClip* shakeDrink) {
  engine::AudioSource* s = audioSourceShakeDrink.Get();
  if (!s) return;
  // Undoes the mute left by OffShakeDrinkSource before the new clip starts.
  s->mute = false;
  s->RefreshVolumes();
  s->PlayOneShot(shakeDrink);
}

void AudioManager::OffShakeDrinkSource() {
  engine::AudioSource* s = audioSourceShakeDrink.Get();
  if (!s) return;
  s->mute = true;
  s->RefreshVolumes();
}

// Only the key's presence is tested. A fresh store therefore vibrates, and the 1 written by
// SetVibration(false) is never read for its value.
bool AudioManager::CheckOnVibration() { return !engine::Preferences::HasKey(KEY_VIBRATION); }

void AudioManager::SetVibration(bool on) {
  if (on) {
    engine::Preferences::DeleteKey(KEY_VIBRATION);
  } else {
    engine::Preferences::SetInt(KEY_VIBRATION, 1);
  }
}

void AudioManager::Vibration(VEK::ImpactFeedbackStyle style) {
  if (CheckOnVibration()) VEK::Vibration::Vibrate(style);
}

void AudioManager::PlayVibrate() {
  if (CheckOnVibration()) engine::Vibration::Vibrate();
}
