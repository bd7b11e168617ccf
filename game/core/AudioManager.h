// AudioManager: music, effects, the click, the rate-limited drink sound and haptic pulses.
// Volumes ("MUSIC", "SOUND") and the vibration switch ("VIBRATION": present means off) live in
// the preferences store; volumes drive the mixer's "Music" and "Sound" parameters in dB.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "game/core/ImpactFeedbackStyle.h"
#include "game/core/SingletonDontDestroy.h"

class AudioManager : public SingletonDontDestroy<AudioManager> {
  QUIMBEL_COMPONENT(AudioManager, engine::Script)

 public:
  static constexpr const char* KEY_MUSIC = "MUSIC";
  static constexpr const char* KEY_SOUND = "SOUND";
  static constexpr const char* KEY_VIBRATION = "VIBRATION";

  // May stay null: volume changes then skip the mixer and still refresh the sources.
  engine::AudioMixer* audioMixer = nullptr;
  // This source and audioGamePlay are refreshed by SetMusic; the five after them are refreshed by
  // SetSound.
  engine::Ref<engine::AudioSource> audioMain;
  engine::Ref<engine::AudioSource> audioGamePlay;
  engine::Ref<engine::AudioSource> audioSoundEffect;
  engine::Ref<engine::AudioSource> audioSoundEffectLoop;
  engine::Ref<engine::AudioSource> audioClick;
  engine::Ref<engine::AudioSource> audioSourceDrink;
  engine::Ref<engine::AudioSource> audioSourceShakeDrink;
  // Set by PlayMusicMain and cleared by PlayMusicGamePlay.
  bool isPlayingMainMusic = false;
  // False from an accepted PlayAudioDrink call until UnblockDrink has waited 1.5 seconds.
  bool canPlayDrinkSource = true;

  void Fields(engine::FieldVisitor& v) override;

  // Both getters read the store, not the mixer, and give 0 when the key is absent.
  float GetMusicVolumn();
  float GetSoundVolumn();
  void SetMusicVolumn(float volume);
  void SetSoundVolumn(float volume);
  // SetMusic and SetSound apply a volume without storing it, so the getters keep returning the
  // saved one. Use SetMusicVolumn or SetSoundVolumn for a change that must last.
  void SetMusic(float volume);
  void SetSound(float volume);
  static float VolumeToDb(float volume);  // 20 log10(clamp(v, 1e-8, 1))

  void PlayBMG(const engine::AudioClip* sound);
  void PlayMusicMain();
  void PlayMusicGamePlay();
  // Assigns the clip without playing it; PlayMusicGamePlay starts the source.
  void SetAudioGamePlay(const engine::AudioClip* audioClip);
  void PlaySoundEffect(const engine::AudioClip* clip);
  void PlaySoundLoop(const engine::AudioClip* sound);
  void StopSoundLoop();
  void PlayAudioClick();
  void PlayAudioDrink(const engine::AudioClip* clip);
  void OnShakeDrinkSource(const engine::AudioClip* shakeDrink);
  void OffShakeDrinkSource();

  bool CheckOnVibration();
  void SetVibration(bool on);
  void Vibration(VEK::ImpactFeedbackStyle style);
  void PlayVibrate();

 protected:
  void Awake() override;

 private:
  static engine::Routine UnblockDrink(AudioManager* self);
};
