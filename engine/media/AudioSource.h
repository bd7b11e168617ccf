// AudioSource: plays clips on the run's audio back-end — one main clip (Play, Stop, Pause,
// loop) and any number of overlapping one-shots — routed to a mixer group. The effective
// volume (volume × one-shot scale × group gain, 0 when muted) is pushed to the voices every
// frame and at once by the calls below. Sound runs on real time; disabling stops it.
#pragma once

#include <vector>

#include "engine/core/Script.h"
#include "engine/media/AudioBackend.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Script {
 public:
  void Fields(FieldVisitor& v) override;  // the editor fields, for scenes and prefabs
  std::string outputGroupPath;            // "<mixer asset>:<group>" as written in scenes
  const AudioClip* clip = nullptr;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;  // plays the clip whenever the source is enabled
  AudioMixerGroup* outputAudioMixerGroup = nullptr;

  void Play();  // (re)starts the main clip from the beginning
  void Stop();  // stops the main clip and every one-shot
  void Pause();
  void UnPause();
  // Plays a clip over whatever is playing; logs an error for a null clip.
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
  bool isPlaying() const;  // the main clip or a one-shot sounds (not while paused)
  float time() const;      // seconds into the main clip
  void RefreshVolumes();   // pushes effective volumes after a change of volume, mute or mixer

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Voice {
    VoiceId id;
    const AudioClip* clip;
    float scale;
    double elapsed;
    bool loop;
    float pushed;
  };
  float Effective(float scale) const;
  Voice StartVoice(const AudioClip& c, float scale, bool looping, bool oneShot);
  void StopVoice(const Voice& v);
  bool Ended(const Voice& v) const;

  std::vector<Voice> voices_;  // [main first when mainPlaying_]
  bool mainPlaying_ = false;
  bool paused_ = false;
};

}  // namespace engine
