// AudioSource: voices on the back-end, their lifetimes and volumes.
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"

namespace engine {

// Keeps the source's playing voices in one list and mirrors their state to the audio back-end by
// voice id. The main clip's voice, when there is one, sits at the front and is flagged by
// mainPlaying_; one-shots follow it. Update advances each voice's clock, drops those that have run
// their length, then pushes changed volumes. The effective volume is computed here from mute, the
// clamped volume, the voice's own scale and the group gain.
float AudioSource::Effective(float scale) const {
  if (mute) return 0;
  float gain = outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.0f;
  return std::clamp(volume, 0.0f, 1.0f) * scale * gain;
}

// The returned voice keeps a pointer to the clip, which must outlive it. The starting volume is
// stored as already pushed, so RefreshVolumes sends nothing until it changes.
AudioSource::Voice AudioSource::StartVoice(const AudioClip& c, float scale, bool looping, bool oneShot) {
  VoiceStart start;
  start.volume = Effective(scale);
  start.pitch = pitch;
  start.loop = looping;
  start.oneShot = oneShot;
  start.group = outputAudioMixerGroup ? outputAudioMixerGroup->name() : "";
  start.source = gameObject().path();
  VoiceId id = GetAudioBackend().Play(c, start);
  return {id, &c, scale, 0.0, looping, start.volume};
}

void AudioSource::StopVoice(const Voice& v) { GetAudioBackend().Stop(v.id); }

// A 2 s clip at pitch 2 ends once 1 s has elapsed. The floor of 0.01 lets a voice with zero or
// negative pitch end too, here after 200 s.
bool AudioSource::Ended(const Voice& v) const {
  return !v.loop && v.elapsed * std::max(pitch, 0.01f) >= v.clip->length;
}

void AudioSource::Play() {
  if (mainPlaying_) {
    StopVoice(voices_.front());
    voices_.erase(voices_.begin());
    mainPlaying_ = false;
  }
  paused_ = false;
  // With no clip the old main voice has already been stopped, and one-shots go on.
  if (!clip) return;
  voices_.insert(voices_.begin(), StartVoice(*clip, 1, loop, false));
  mainPlaying_ = true;
}

void AudioSource::Stop() {
  for (const auto& v : voices_) StopVoice(v);
  voices_.clear();
  mainPlaying_ = false;
  paused_ = false;
}

void AudioSource::Pause() {
  if (paused_) return;
  paused_ = true;
  for (const auto& v : voices_) GetAudioBackend().SetPaused(v.id, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  for (const auto& v : voices_) GetAudioBackend().SetPaused(v.id, false);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Error("PlayOneShot was called with a null AudioClip.");
    return;
  }
  voices_.push_back(StartVoice(*oneShot, volumeScale, false, true));
}

bool AudioSource::isPlaying() const { return !paused_ && !voices_.empty(); }

float AudioSource::time() const {
  if (!mainPlaying_) return 0;
  const Voice& v = voices_.front();
  double t = v.elapsed * pitch;
  // A looping 3 s clip after 4 s at pitch 2 gives fmod(8, 3) = 2. The length test avoids a fmod by
  // zero.
  return static_cast<float>(v.loop && v.clip->length > 0 ? std::fmod(t, double(v.clip->length)) : t);
}

void AudioSource::RefreshVolumes() {
  for (auto& v : voices_) {
    float now = Effective(v.scale);
    if (now == v.pushed) continue;
    v.pushed = now;
    GetAudioBackend().SetVolume(v.id, now);
  }
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (!paused_) {
    double dt = Time::unscaledDeltaTime();
    for (auto& v : voices_) v.elapsed += dt;
    // Backwards, so that an erase shifts only voices already visited.
    for (std::size_t i = voices_.size(); i-- > 0;) {
      if (!Ended(voices_[i])) continue;
      StopVoice(voices_[i]);
      // Index 0 is the main voice only while the flag is set; clearing it keeps a one-shot that
      // moves to the front from being taken for it.
      if (i == 0 && mainPlaying_) mainPlaying_ = false;
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Outside the pause test, so paused voices get volume changes too.
  RefreshVolumes();
}

}  // namespace engine
