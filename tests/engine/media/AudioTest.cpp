// Audio: mixer routing in dB, one-shot mixing, the main clip's lifetime, mute and pause,
// as the recording back-end sees them.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

// Sources hold plain pointers to the fixture's mixer groups and clips. The back-end keeps a voice
// for each start, in starting order, and keeps it after it has stopped, so the tests address
// voices by index.
class AudioTest : public ::testing::Test {
 protected:
  engine::testing::Harness harness;
  AudioMixer mixer;
  AudioClip music = Clip("BG_Home", 10);
  AudioClip coin = Clip("coin", 0.5f);
  AudioClip pop = Clip("pop", 0.2f);

  static AudioClip Clip(const char* name, float length) {
    AudioClip c;
    c.SetIdentity(std::string("Audio/") + name, name);
    c.length = length;
    return c;
  }
  // playOnAwake is turned off so that nothing sounds until the test calls Play or PlayOneShot;
  // otherwise an extra voice could shift the indices.
  AudioSource* Source(const char* name, const char* group) {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->outputAudioMixerGroup = mixer.FindGroup(group);
    return s;
  }
  RecordingAudioBackend& rec() { return *GetRecordingAudioBackend(); }
};

TEST_F(AudioTest, MixerExposesMusicAndSoundInDecibels) {
  float db = 1;
  ASSERT_TRUE(mixer.GetFloat("Music", db));
  EXPECT_FLOAT_EQ(db, 0.0f);
  EXPECT_TRUE(mixer.SetFloat("Sound", -6.0206f));
  ASSERT_TRUE(mixer.GetFloat("Sound", db));
  EXPECT_FLOAT_EQ(db, -6.0206f);
  // A name the mixer does not expose is refused by both calls; setting it does not create it.
  EXPECT_FALSE(mixer.SetFloat("Voices", 0));
  EXPECT_FALSE(mixer.GetFloat("Voices", db));

  struct Case {
    float db;
    float gain;
  };
  // The gain is 10^(dB/20): -6.0206 dB gives 0.5 and -20 dB gives 0.1. At -80 dB the formula gives
  // 0.0001, within the tolerance of 0; the routing test below asks for exact silence at that
  // level.
  for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-80, 0}, Case{-160, 0}})
    EXPECT_NEAR(AudioMixer::DbToGain(c.db), c.gain, 1e-4) << c.db;

  // Groups given in JSON replace the default layout, so Music is not found here. Ui has no exposed
  // volume of its own: its gain of 0.1 comes from its parent Fx at -20 dB.
  AudioMixer custom;
  nlohmann::json::parse(R"({"groups": [{"name": "Fx", "exposed": "FxVol"}, {"name": "Ui", "parent": "Fx"}]})")
      .get_to(custom);
  EXPECT_EQ(custom.FindGroup("Ui")->parent(), custom.FindGroup("Fx"));
  EXPECT_EQ(custom.FindGroup("Music"), nullptr);
  EXPECT_TRUE(custom.SetFloat("FxVol", -20));
  EXPECT_NEAR(custom.FindGroup("Ui")->Gain(), 0.1f, 1e-5);
}

TEST_F(AudioTest, EachSourceIsRoutedToItsGroupsVolume) {
  AudioSource* bgm = Source("Music", "Music");
  AudioSource* sfx = Source("Sfx", "Sound");
  bgm->clip = &music;
  bgm->loop = true;
  bgm->volume = 0.8f;
  mixer.SetFloat("Music", -6.0206f);
  bgm->Play();
  sfx->PlayOneShot(&coin);
  ASSERT_EQ(rec().voices().size(), 2u);
  // Source volume times group gain: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(rec().voices()[0].volume, 0.4f, 1e-4);
  EXPECT_EQ(rec().voices()[0].start.group, "Music");
  EXPECT_TRUE(rec().voices()[0].start.loop);
  EXPECT_NEAR(rec().voices()[1].volume, 1.0f, 1e-4);

  mixer.SetFloat("Sound", -80);  // silenced from the next frame on, music untouched
  // A voice started after the change has the new volume at once, while the coin already sounding
  // gets it with the next frame.
  sfx->PlayOneShot(&pop);
  EXPECT_EQ(rec().voices()[2].volume, 0.0f);
  harness.Frame();
  EXPECT_EQ(rec().voices()[1].volume, 0.0f);
  EXPECT_NEAR(rec().voices()[0].volume, 0.4f, 1e-4);

  bgm->mute = true;
  // Carries the mute to the sounding voice without waiting for a frame.
  bgm->RefreshVolumes();
  EXPECT_EQ(rec().voices()[0].volume, 0.0f);
  EXPECT_TRUE(bgm->isPlaying());  // muted, still playing
}

TEST_F(AudioTest, OneShotsOverlapAndEndAfterTheirLength) {
  AudioSource* sfx = Source("Sfx", "Sound");
  sfx->PlayOneShot(&coin);
  harness.Seconds(0.1f);
  sfx->PlayOneShot(&coin, 0.5f);
  sfx->PlayOneShot(&pop);
  EXPECT_EQ(rec().Sounding().size(), 3u);
  EXPECT_NEAR(rec().voices()[1].volume, 0.5f, 1e-5);
  EXPECT_TRUE(rec().voices()[1].start.oneShot);

  // Now at 0.35 s: pop started at 0.1 s and was over at 0.3 s, while the coins last until 0.5 s
  // and 0.6 s. The next step, to 0.85 s, outlasts both.
  harness.Seconds(0.25f);  // pop (0.2 s) has ended
  EXPECT_EQ(rec().Sounding().size(), 2u);
  EXPECT_TRUE(rec().voices()[2].stopped);
  harness.Seconds(0.5f);
  EXPECT_TRUE(rec().Sounding().empty());
  EXPECT_FALSE(sfx->isPlaying());

  harness.log().Clear();
  // A null clip is reported as an error instead of being played.
  sfx->PlayOneShot(nullptr);
  EXPECT_TRUE(harness.log().Contains(LogLevel::Error, "PlayOneShot was called with a null AudioClip."));
}

TEST_F(AudioTest, PlayRestartsTheMainClipWhileOneShotsGoOnAndStopEndsAll) {
  AudioSource* src = Source("Loop", "Sound");
  src->clip = &music;
  src->Play();
  src->PlayOneShot(&coin);
  // One second outlasts the 0.5 s coin but not the 10 s music, so only the main voice is left for
  // the second Play to stop.
  harness.Seconds(1.0f);
  EXPECT_NEAR(src->time(), 1.0f, 0.02f);
  src->clip = &pop;
  src->Play();  // the old main voice stops, the one-shot has ended on its own by now
  EXPECT_TRUE(rec().voices()[0].stopped);
  EXPECT_EQ(rec().voices().back().clip, "pop");
  EXPECT_NEAR(src->time(), 0.0f, 1e-6);

  src->Pause();
  EXPECT_FALSE(src->isPlaying());
  harness.Seconds(1.0f);  // paused time does not count: the 0.2 s clip is still there
  src->UnPause();
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(rec().Sounding().empty());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
  GameObject* go = GameObject::Create("Bgm");
  // The object is inactive while the component is added, so the clip can be set before the source
  // is first enabled. playOnAwake keeps its default, which is on, and activation then starts
  // exactly one voice.
  go->SetActive(false);
  auto* src = go->AddComponent<AudioSource>();
  src->clip = &music;
  go->SetActive(true);
  ASSERT_EQ(rec().voices().size(), 1u);
  EXPECT_EQ(rec().voices()[0].start.source, "Bgm");
  go->SetActive(false);
  EXPECT_TRUE(rec().voices()[0].stopped);
  EXPECT_FALSE(src->isPlaying());
}

}  // namespace
