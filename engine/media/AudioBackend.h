// AudioBackend: where sound goes. Sources start voices on it and adjust them; the run's
// back-end is a RecordingAudioBackend until the desktop program installs a real one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

using VoiceId = uint64_t;

struct VoiceStart {
  float volume = 1;  // effective: source volume, one-shot scale, mute and mixer gain
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
  std::string group;   // the mixer group's name, empty when unrouted
  std::string source;  // the source's object path, for logs and tests
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual VoiceId Play(const AudioClip& clip, const VoiceStart& start) = 0;
  virtual void Stop(VoiceId voice) = 0;  // harmless for a voice that has ended
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
};

// The current run's back-end.
AudioBackend& GetAudioBackend();
void SetAudioBackend(std::unique_ptr<AudioBackend> backend);

}  // namespace engine
