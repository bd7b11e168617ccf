// Audio and haptics: stored volumes and mixer dB, music switching, the drink block, vibration,
// and the sound tables as shipped.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/media/Vibration.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/core/AudioManager.h"
#include "game/core/CharacterSoundSO.h"
#include "game/core/GameSoundSO.h"
#include "game/core/HolidayEventManager.h"

namespace {

using engine::AudioSource;
using engine::GameObject;

// Wires an AudioManager by hand to a mixer and seven sources, then judges it from outside: volumes
// are read back from the mixer in decibels and playback is counted from the voices the recording
// backend has logged. The manager is built on an inactive object, and the tests that need it
// running switch it on as their first step. The sound tables are the shipped assets, loaded once
// per test and shared through the fixture's pointers.
class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    sounds = engine::Resources::Load<GameSoundSO>("SO/GameSound/GameSound");
    chars = engine::Resources::Load<CharacterSoundSO>("SO/CharacterSound/CharacterSound");
    GameObject* go = GameObject::Create("AudioManager");
    // The component is added while its object is inactive, so its start-up work waits until the
    // mixer and sources below are in place.
    go->SetActive(false);
    mgr = go->AddComponent<AudioManager>();
    mgr->audioMixer = &mixer;
    auto source = [&](const char* name, const char* group) {
      auto* s = GameObject::Create(name, go)->AddComponent<AudioSource>();
      // Off, so that activating the manager adds no voices of its own to the counts taken by
      // Plays.
      s->playOnAwake = false;
      s->outputAudioMixerGroup = mixer.FindGroup(group);
      return engine::Ref<AudioSource>(s);
    };
    mgr->audioMain = source("Main", "Music");
    mgr->audioGamePlay = source("GamePlay", "Music");
    mgr->audioSoundEffect = source("Effect", "Sound");
    mgr->audioSoundEffectLoop = source("Loop", "Sound");
    mgr->audioClick = source("Click", "Sound");
    mgr->audioSourceDrink = source("Drink", "Sound");
    mgr->audioSourceShakeDrink = source("Shake", "Sound");
    mgr->audioClick->clip = sounds->GetSound("click");
  }
  float Db(const char* p) {
    // 99 lies outside the levels expected here, so a read that fills in nothing cannot pass for a
    // real one.
    float db = 99;
    mixer.GetFloat(p, db);
    return db;
  }
  int Plays(const std::string& clip) {
    int n = 0;
    // Each match adds 1. The log keeps growing during a test, so expected counts are running
    // totals, not plays since the last check.
    for (const auto& v : engine::GetRecordingAudioBackend()->voices()) n += v.clip == clip;
    return n;
  }
  engine::testing::Harness h;
  engine::AudioMixer mixer;
  AudioManager* mgr = nullptr;
  GameSoundSO* sounds = nullptr;
  CharacterSoundSO* chars = nullptr;
};

TEST_F(Audio, FirstStartWritesFullVolumesAndStoredOnesApplyInDecibels) {
  mgr->gameObject().SetActive(true);
  EXPECT_TRUE(engine::Preferences::HasKey("MUSIC"));
  EXPECT_EQ(engine::Preferences::GetFloat("SOUND"), 1.0f);
  EXPECT_FLOAT_EQ(Db("Music"), 0.0f);
  // The level is 20 * log10(volume): 0.5 gives -6.0206 dB. Both ends are clamped: 1e-9 would come
  // to -180 but is held at -160, as is zero, and 2.0 would come to about +6 but is held at 0.
  struct Case {
    float volume, db;
  } cases[] = {{0.5f, -6.0206f}, {0.0f, -160.0f}, {1e-9f, -160.0f}, {2.0f, 0.0f}};
  for (const auto& c : cases) {
    mgr->SetSoundVolumn(c.volume);
    EXPECT_NEAR(Db("Sound"), c.db, 1e-3) << c.volume;
  }
  EXPECT_EQ(mgr->GetSoundVolumn(), 2.0f);  // stored as given
}

TEST_F(Audio, MusicSwitchingAndTheDrinkBlock) {
  mgr->gameObject().SetActive(true);
  mgr->PlayBMG(sounds->BG_Home);
  mgr->PlayBMG(sounds->BG_Home);  // restarts
  EXPECT_EQ(Plays("home"), 2);
  // Unlike PlayBMG, a repeated PlayMusicMain leaves the running track alone: two calls raise the
  // count only from 2 to 3.
  mgr->PlayMusicMain();
  mgr->PlayMusicMain();
  EXPECT_EQ(Plays("home"), 3);
  // Once the gameplay track has played in between, PlayMusicMain has to start the home track
  // again, which makes 4.
  mgr->SetAudioGamePlay(sounds->BG_JellyLive);
  mgr->PlayMusicGamePlay();
  mgr->PlayMusicMain();
  EXPECT_EQ(Plays("home"), 4);

  const engine::AudioClip* drink = sounds->GetSound("drink");
  mgr->PlayAudioDrink(drink);
  // The call after 1.0 s is swallowed and the one after 1.6 s is let through, so the block ends
  // somewhere between the two.
  h.Seconds(1.0f);
  mgr->PlayAudioDrink(drink);
  EXPECT_EQ(Plays("drink"), 1);
  h.Seconds(0.6f);
  mgr->PlayAudioDrink(drink);
  EXPECT_EQ(Plays("drink"), 2);
  engine::Time::SetTimeScale(0.0f);  // the block stands still with game time
  h.Seconds(3.0f);
  mgr->PlayAudioDrink(drink);
  EXPECT_EQ(Plays("drink"), 2);
}

TEST_F(Audio, VibrationSwitchAndPulseLengths) {
  mgr->gameObject().SetActive(true);
  engine::Vibration::SetMobilePlatform(true);
  auto* rec = engine::Vibration::Recorder();
  ASSERT_NE(rec, nullptr);
  engine::Preferences::SetInt("VIBRATION", 0);  // present, any value: off
  mgr->Vibration(VEK::ImpactFeedbackStyle::Heavy);
  EXPECT_TRUE(rec->pulses.empty());
  // Must undo the stored key set above, or no pulse below would be recorded.
  mgr->SetVibration(true);
  for (auto s :
       {VEK::ImpactFeedbackStyle::Heavy, VEK::ImpactFeedbackStyle::Medium, VEK::ImpactFeedbackStyle::Light,
        VEK::ImpactFeedbackStyle::Rigid, VEK::ImpactFeedbackStyle::Soft, static_cast<VEK::ImpactFeedbackStyle>(9)})
    mgr->Vibration(s);
  std::vector<int> ms;
  for (const auto& p : rec->pulses) ms.push_back(p.milliseconds);
  EXPECT_EQ(ms, (std::vector<int>{100, 70, 50, 30, 10, 100}));
  // Off a mobile platform the request is dropped before it reaches the recorder, so the count
  // stays at the six pulses made above.
  engine::Vibration::SetMobilePlatform(false);
  mgr->Vibration(VEK::ImpactFeedbackStyle::Heavy);
  EXPECT_EQ(rec->pulses.size(), 6u);
}

TEST_F(Audio, SoundTablesAndHomeMusicBySeason) {
  ASSERT_NE(sounds, nullptr);
  ASSERT_NE(chars, nullptr);
  EXPECT_EQ(sounds->GetSound("photo")->name(), "photo");
  EXPECT_EQ(sounds->GetSound("none"), nullptr);
  EXPECT_EQ(sounds->GetPetSound("cat")->name(), "cat");
  EXPECT_EQ(chars->GetEatSound(SoundType::Non), nullptr);
  for (int t = 1; t <= 14; ++t) EXPECT_NE(chars->GetEatSound(static_cast<SoundType>(t)), nullptr) << t;
  EXPECT_EQ(chars->GetEmotionSound(EmotionType::None), nullptr);
  EXPECT_EQ(chars->GetEmotionSound(EmotionType::Happyface)->name(), "happy");

  HolidayEventCalendarSO cal;
  // The window spans the whole current year, so the event is active whatever date the harness
  // clock shows.
  cal.Events = {{HolidayEventType::Noel, "01/01/yyyy 00:00:00", "31/12/yyyy 23:59:59"}};
  HolidayEventManager::Instance()->_holidayEventCalendarSo = &cal;
  // Noel has no home track of its own here and gets the ordinary one.
  EXPECT_EQ(sounds->GetHomeSound(), sounds->BG_Home);
  // The manager holds a pointer to cal, so editing the event in place is enough for the next call
  // to see it.
  cal.Events[0].EventType = HolidayEventType::Easter;
  EXPECT_EQ(sounds->GetHomeSound(), sounds->BG_Home_Easter);
  EXPECT_TRUE(h.log().Texts(engine::LogLevel::Warning).empty());  // the shipped assets load cleanly
}

}  // namespace
