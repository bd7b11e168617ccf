// RecordingAudioBackend: the null back-end. It plays nothing and records every voice started,
// with its effective volume, and what is still sounding.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/media/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
 public:
  struct Voice {
    VoiceId id;
    std::string clip;
    VoiceStart start;
    float volume;  // current effective volume
    bool paused = false;
    bool stopped = false;
  };

  VoiceId Play(const AudioClip& clip, const VoiceStart& start) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;

  const std::vector<Voice>& voices() const { return voices_; }  // every voice, in start order
  std::vector<const Voice*> Sounding() const;                   // started, not stopped nor paused
  const Voice* Find(VoiceId id) const;
  void Clear() { voices_.clear(); }

 private:
  Voice* Get(VoiceId id);
  std::vector<Voice> voices_;
  VoiceId next_ = 0;
};

// The run's back-end as a recorder; nullptr when another back-end is installed.
RecordingAudioBackend* GetRecordingAudioBackend();

}  // namespace engine
