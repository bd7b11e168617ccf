// VoiceMixer: the sounding voices of the desktop audio back-end mixed into mono float samples.
// A clip plays its WAV when it has one, else a soft tone of its frequency and length (silence
// for a tone of 0). Not thread-safe: the back-end locks the audio device around every call.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioBackend.h"

namespace engine {

class VoiceMixer {
 public:
  explicit VoiceMixer(int sampleRate) : sampleRate_(sampleRate) {}

  VoiceId Play(const AudioClip& clip, const VoiceStart& start);
  void Stop(VoiceId voice);
  void SetPaused(VoiceId voice, bool paused);
  void SetVolume(VoiceId voice, float volume);

  // Adds the next samples of every voice, scaled by its volume, into out (clamped to [-1, 1]);
  // voices that reach their end without looping are dropped.
  void Mix(float* out, int count);
  std::size_t voiceCount() const { return voices_.size(); }
  int sampleRate() const { return sampleRate_; }

  // The samples a clip plays at this rate (cached per clip).
  std::shared_ptr<const std::vector<float>> SamplesOf(const AudioClip& clip);
  static std::vector<float> Tone(float frequency, float seconds, int sampleRate);
  // A WAV file converted to mono floats at the rate; empty (logged) when unreadable.
  static std::vector<float> LoadWav(const std::string& file, int sampleRate);

 private:
  struct Voice {
    std::shared_ptr<const std::vector<float>> samples;
    double position = 0;
    float step = 1;  // pitch
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };
  int sampleRate_;
  std::map<VoiceId, Voice> voices_;
  std::map<std::string, std::shared_ptr<const std::vector<float>>> cache_;
  VoiceId next_ = 0;
};

}  // namespace engine
