// SdlAudioBackend: the desktop program's sound — voices mixed by a VoiceMixer on an SDL audio
// device. Without a device the run keeps its recording back-end.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/media/AudioBackend.h"
#include "engine/render/VoiceMixer.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the default device; nullptr when there is none.
  static std::unique_ptr<SdlAudioBackend> Open();
  // Installs an SDL back-end for the current run, or logs one info line and keeps the recorder.
  static bool InstallForCurrentRun();
  ~SdlAudioBackend() override;

  VoiceId Play(const AudioClip& clip, const VoiceStart& start) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;

 private:
  SdlAudioBackend(uint32_t device, int sampleRate);
  static void Callback(void* self, uint8_t* stream, int bytes);
  class Lock;

  uint32_t device_;
  VoiceMixer mixer_;
};

}  // namespace engine
