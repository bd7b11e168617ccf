// The desktop audio back-end: generated tones, WAV files, voices mixed at their volumes,
// pause, loop and stop, and the silent fall-back to the recorder without a device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/render/SdlAudioBackend.h"
#include "engine/render/SdlLibrary.h"
#include "engine/render/VoiceMixer.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

// At 1000 samples a second one sample is one millisecond, so a 0.5 s clip has 500 samples and an
// index into a buffer reads as milliseconds.
constexpr int kRate = 1000;  // small numbers keep sample counts readable

AudioClip ToneClip(float hz, float seconds) {
  AudioClip c;
  c.tone = hz;
  c.length = seconds;
  return c;
}

// Each call moves the playing voices on by n samples, so successive calls continue one another and
// a call whose result is dropped just lets time pass.
std::vector<float> Mix(VoiceMixer& m, int n) {
  std::vector<float> out(static_cast<std::size_t>(n));
  m.Mix(out.data(), n);
  return out;
}

// A 16-bit mono WAV written independently of SDL.
void WriteWav(const std::string& file, int rate, const std::vector<int16_t>& samples) {
  auto put32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream o(file, std::ios::binary);
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  // The RIFF size leaves out its own 8 leading bytes, hence 36 of the 44 header bytes plus the
  // data. The format chunk is 16 bytes long: PCM (1), one channel (1), then the rates and sample
  // size.
  o.write("RIFF", 4), put32(o, 36 + bytes), o.write("WAVEfmt ", 8), put32(o, 16), put16(o, 1), put16(o, 1);
  put32(o, static_cast<uint32_t>(rate)), put32(o, static_cast<uint32_t>(rate * 2)), put16(o, 2), put16(o, 16);
  o.write("data", 4), put32(o, bytes);
  o.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

TEST(VoiceMixerTest, ToneIsSoftAndAsLongAsTheClipAndAZeroToneIsSilent) {
  auto tone = VoiceMixer::Tone(50, 0.5f, kRate);
  ASSERT_EQ(tone.size(), 500u);
  EXPECT_FLOAT_EQ(tone.front(), 0.0f) << "fades in";
  EXPECT_NEAR(tone.back(), 0.0f, 1e-6f) << "fades out";
  float peak = 0;
  for (float s : tone) peak = std::max(peak, std::fabs(s));
  EXPECT_GT(peak, 0.2f);
  EXPECT_LE(peak, 0.25f);
  // Zero crossings of a 50 Hz tone over half a second: about 50.
  int crossings = 0;
  // Zero counts as not negative, so a sample exactly on the axis adds no extra crossing. 25 cycles
  // with two crossings each give the expected 50, give or take the faded ends.
  for (std::size_t i = 1; i < tone.size(); ++i) crossings += (tone[i - 1] < 0) != (tone[i] < 0);
  EXPECT_NEAR(crossings, 50, 2);
  for (float s : VoiceMixer::Tone(0, 0.5f, kRate)) ASSERT_EQ(s, 0.0f);
}

TEST(VoiceMixerTest, VoicesAddAtTheirVolumesAndEndWithTheirClip) {
  VoiceMixer m(kRate);
  AudioClip a = ToneClip(50, 0.2f), b = ToneClip(120, 0.1f);
  auto ta = VoiceMixer::Tone(50, 0.2f, kRate), tb = VoiceMixer::Tone(120, 0.1f, kRate);
  VoiceStart half;
  half.volume = 0.5f;
  m.Play(a, {});
  VoiceId vb = m.Play(b, half);
  auto out = Mix(m, 150);
  // Clip b lasts 100 samples, so 99 is the last index where both voices sound and 100 the first
  // with a alone.
  for (int i : {10, 30, 60, 99}) EXPECT_NEAR(out[i], ta[i] + 0.5f * tb[i], 1e-6f) << i;
  for (int i : {100, 149}) EXPECT_NEAR(out[i], ta[i], 1e-6f) << "b has ended at " << i;
  EXPECT_EQ(m.voiceCount(), 1u);
  m.Stop(vb);  // harmless for an ended voice
  // 150 + 100 samples pass the 200 of clip a, so mixing alone removes the last voice.
  Mix(m, 100);
  EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(VoiceMixerTest, PausedVoicesHoldTheirPlaceAndLoopingVoicesWrap) {
  VoiceMixer m(kRate);
  AudioClip a = ToneClip(50, 0.1f);
  auto t = VoiceMixer::Tone(50, 0.1f, kRate);
  VoiceStart looping;
  looping.loop = true;
  looping.volume = 0.8f;
  VoiceId id = m.Play(a, looping);
  Mix(m, 40);
  m.SetPaused(id, true);
  // The paused voice gives silence and stays at sample 40 however much is mixed.
  for (float s : Mix(m, 30)) ASSERT_EQ(s, 0.0f);
  m.SetPaused(id, false);
  m.SetVolume(id, 1.0f);
  auto out = Mix(m, 100);
  EXPECT_NEAR(out[0], t[40], 1e-6f) << "resumes where it paused";
  // Starting from 40, output 70 is sample 110 of a 100-sample loop, which is t[10]. The volume is
  // 1 by now, so t needs no scaling.
  EXPECT_NEAR(out[70], t[10], 1e-6f) << "wrapped to the start";
  EXPECT_EQ(m.voiceCount(), 1u);
  m.Stop(id);
  EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(VoiceMixerTest, AClipWithAWavPlaysTheFileInsteadOfItsTone) {
  ASSERT_TRUE(SdlLibrary::Start());
  engine::testing::Harness h;
  std::string file = (h.dataDir() / "blip.wav").string();
  // Samples are scaled by 32768: 16384 becomes 0.5 and 32767 just under 1. The file has the
  // mixer's own rate, so output index and file index agree.
  WriteWav(file, kRate, {0, 16384, -16384, 32767, 0, 0, 0, 0});
  VoiceMixer m(kRate);
  AudioClip clip = ToneClip(440, 3.0f);
  clip.wavPath = file;
  m.Play(clip, {});
  auto out = Mix(m, 10);
  EXPECT_NEAR(out[1], 0.5f, 1e-3f);
  EXPECT_NEAR(out[2], -0.5f, 1e-3f);
  EXPECT_NEAR(out[3], 1.0f, 1e-3f);
  EXPECT_EQ(out[9], 0.0f) << "ends with the file, not after the tone's 3 s";
  EXPECT_EQ(m.voiceCount(), 0u);

  // The capture must exist before SamplesOf tries the missing file, or the warning would go
  // unrecorded.
  LogCapture log;
  AudioClip broken = ToneClip(50, 0.1f);
  broken.wavPath = (h.dataDir() / "missing.wav").string();
  EXPECT_EQ(m.SamplesOf(broken)->size(), 100u) << "an unreadable WAV falls back to the tone";
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "Cannot read sound"));
}

// The driver name must be set before the install attempt, so that opening audio fails even on a
// machine with a sound card. It stays set for the rest of the process.
TEST(SdlAudioBackendTest, WithoutADeviceTheRunKeepsItsRecorderAndSaysSoOnce) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::testing::Harness h;
  EXPECT_FALSE(SdlAudioBackend::InstallForCurrentRun());
  EXPECT_NE(GetRecordingAudioBackend(), nullptr);
  EXPECT_EQ(h.log().Count(LogLevel::Info), 1u);
  EXPECT_TRUE(h.log().ContainsSubstring(LogLevel::Info, "No audio device"));
  // Having no device counts as a normal outcome, reported as information only.
  EXPECT_EQ(h.log().Count(LogLevel::Warning) + h.log().Count(LogLevel::Error), 0u);
}

}  // namespace
