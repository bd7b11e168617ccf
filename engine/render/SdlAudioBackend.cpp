// SdlAudioBackend: device set-up and the locked calls into the mixer.
#include "engine/render/SdlAudioBackend.h"

#include "engine/render/SdlApi.h"

#include "engine/core/Log.h"
#include "engine/render/SdlLibrary.h"

namespace engine {

// Holds SDL's device lock for a scope. SDL holds the same lock while it runs the callback, so
// mixer changes made under it never overlap Mix.
class SdlAudioBackend::Lock {
 public:
  explicit Lock(uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~Lock() { SDL_UnlockAudioDevice(device_); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  uint32_t device_;
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (!SdlLibrary::Start()) return nullptr;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  // Made before the device, because its address goes into want.userdata; moving the unique_ptr
  // later leaves that address as it is.
  auto backend = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(0, 44100));
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = Callback;
  want.userdata = backend.get();
  // With 0 as allowed changes SDL converts to the hardware itself, so the callback keeps getting
  // mono floats at 44100 Hz.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  // device_ is still 0 here, so the destructor closes nothing.
  if (device == 0) return nullptr;
  backend->device_ = device;
  // A device opens paused; the callback starts only from here.
  SDL_PauseAudioDevice(device, 0);
  return backend;
}

bool SdlAudioBackend::InstallForCurrentRun() {
  auto backend = Open();
  if (!backend) {
    Log::Info("No audio device ({}): sounds are recorded, not played", SDL_GetError());
    return false;
  }
  SetAudioBackend(std::move(backend));
  return true;
}

SdlAudioBackend::SdlAudioBackend(uint32_t device, int sampleRate) : device_(device), mixer_(sampleRate) {}

SdlAudioBackend::~SdlAudioBackend() {
  // Closing ends the callback before mixer_, which it reads, is destroyed as a member.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudioBackend::Callback(void* self, uint8_t* stream, int bytes) {
  // A 1024-sample mono buffer comes as 4096 bytes, which makes 1024 floats.
  static_cast<SdlAudioBackend*>(self)->mixer_.Mix(reinterpret_cast<float*>(stream),
                                                  bytes / static_cast<int>(sizeof(float)));
}

VoiceId SdlAudioBackend::Play(const AudioClip& clip, const VoiceStart& start) {
  auto samples = mixer_.SamplesOf(clip);  // loading happens outside the lock
  Lock lock(device_);
  return mixer_.Play(clip, start);
}

void SdlAudioBackend::Stop(VoiceId voice) {
  Lock lock(device_);
  mixer_.Stop(voice);
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
  Lock lock(device_);
  mixer_.SetPaused(voice, paused);
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  Lock lock(device_);
  mixer_.SetVolume(voice, volume);
}

}  // namespace engine
