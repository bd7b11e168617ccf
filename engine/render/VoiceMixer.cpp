// VoiceMixer: tone synthesis, WAV conversion and mixing.
#include "engine/render/VoiceMixer.h"

#include "engine/render/SdlApi.h"
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"

namespace engine {

// Turns clips into mono float samples and adds the playing voices into an output block. Play gets
// its samples from SamplesOf, which loads the WAV or builds a tone once and shares the buffer with
// every voice that uses it. Mix then moves each voice through its buffer at its own pitch and
// erases those that have ended. Calls with the id of an ended or unknown voice do nothing.
std::vector<float> VoiceMixer::Tone(float frequency, float seconds, int sampleRate) {
  const int n = std::max(0, static_cast<int>(std::lround(seconds * static_cast<float>(sampleRate))));
  std::vector<float> s(static_cast<std::size_t>(n), 0.0f);
  // A silent tone still has its full length, so its voice lasts as long as the clip would.
  if (frequency <= 0) return s;
  const int fade = std::min(n / 2, sampleRate / 50);  // 20 ms in and out, so no clicks
  const double w = 2.0 * std::numbers::pi * frequency / sampleRate;
  for (int i = 0; i < n; ++i) {
    float env = 1.0f;
    // The gain rises from 0 at the first sample and returns to 0 at the last. Halving n above
    // keeps the two ramps of a very short tone from overlapping.
    if (fade > 0) env = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(n - 1 - i) / fade});
    s[static_cast<std::size_t>(i)] = 0.25f * env * static_cast<float>(std::sin(w * i));
  }
  return s;
}

std::vector<float> VoiceMixer::LoadWav(const std::string& file, int sampleRate) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
    Log::Warning("Cannot read sound '{}': {}", file, SDL_GetError());
    return {};
  }
  SDL_AudioCVT cvt;
  std::vector<float> out;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, sampleRate) >= 0) {
    // SDL converts in place and may need more room than the input takes, so the buffer is len_mult
    // times the file's data.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::copy(buffer, buffer + length, work.begin());
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) == 0) {
      const auto* f = reinterpret_cast<const float*>(work.data());
      // len_cvt counts bytes, so it is divided by the size of a float to get samples.
      out.assign(f, f + cvt.len_cvt / static_cast<int>(sizeof(float)));
    }
  }
  SDL_FreeWAV(buffer);
  if (out.empty()) Log::Warning("Cannot convert sound '{}': {}", file, SDL_GetError());
  return out;
}

std::shared_ptr<const std::vector<float>> VoiceMixer::SamplesOf(const AudioClip& clip) {
  // Tones with equal frequency and length share one entry. The prefixes keep a file path from
  // matching a tone's key.
  std::string key = clip.wavPath.empty() ? fmt::format("tone|{}|{}", clip.tone, clip.length) : "wav|" + clip.wavPath;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::vector<float> samples;
  if (!clip.wavPath.empty()) samples = LoadWav(clip.wavPath, sampleRate_);
  // An unreadable WAV falls back to the clip's tone, and that result is cached under the WAV's
  // key, so the file is not tried again.
  if (samples.empty()) samples = Tone(clip.tone, clip.length, sampleRate_);
  auto shared = std::make_shared<const std::vector<float>>(std::move(samples));
  cache_[key] = shared;
  return shared;
}

VoiceId VoiceMixer::Play(const AudioClip& clip, const VoiceStart& start) {
  Voice v;
  v.samples = SamplesOf(clip);
  // A pitch of zero or less becomes 1, so the position always moves forward.
  v.step = start.pitch > 0 ? start.pitch : 1.0f;
  v.volume = start.volume;
  v.loop = start.loop;
  VoiceId id = ++next_;
  // With no samples no voice is stored, yet the caller still gets a fresh id. Ids start at 1.
  if (!v.samples->empty()) voices_[id] = std::move(v);
  return id;
}

void VoiceMixer::Stop(VoiceId voice) { voices_.erase(voice); }

void VoiceMixer::SetPaused(VoiceId voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void VoiceMixer::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void VoiceMixer::Mix(float* out, int count) {
  std::fill(out, out + count, 0.0f);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    const std::vector<float>& s = *v.samples;
    const double size = static_cast<double>(s.size());
    bool ended = false;
    // A paused voice adds nothing and keeps its position.
    for (int i = 0; i < count && !v.paused; ++i) {
      if (v.position >= size) {
        if (!v.loop) {
          ended = true;
          break;
        }
        // Keeps the overshoot so loops stay in time: position 101.5 in 100 samples becomes 1.5.
        v.position = std::fmod(v.position, size);
      }
      std::size_t k = static_cast<std::size_t>(v.position);
      float frac = static_cast<float>(v.position - static_cast<double>(k));
      // The last sample blends into the first when looping, else into silence. Between 0.4 and
      // 0.8, a fraction of 0.25 gives 0.5.
      float next = k + 1 < s.size() ? s[k + 1] : (v.loop ? s[0] : 0.0f);
      out[i] += v.volume * (s[k] + (next - s[k]) * frac);
      v.position += v.step;
    }
    // Drops a voice that finished exactly with the block now, not on the next call.
    if (!ended && !v.loop && v.position >= size) ended = true;
    it = ended ? voices_.erase(it) : std::next(it);
  }
  // Clamped after all voices are summed, so two at 0.7 give 1.
  for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
