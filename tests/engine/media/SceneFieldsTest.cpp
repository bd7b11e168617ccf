// Audio sources configured from scene data: clip, flags and the mixer group they play through.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Resources.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaTypes.h"
#include "engine/testing/Harness.h"

namespace {

TEST(AudioSourceFields, ClipLoopAndMixerGroupComeFromTheScene) {
  engine::testing::Harness h;
  // The types are registered before the prefab is built, since its component and its clip are
  // named only by text in the JSON.
  engine::RegisterCoreTypes();
  engine::RegisterIoTypes();
  engine::RegisterMediaTypes();
  // The output text is the mixer's asset path, a colon and the name of a group in that mixer.
  auto prefab = nlohmann::json::parse(R"({"name": "Music", "components": [
      {"$type": "AudioSource", "clip": {"$asset": "Audio/Music/home"}, "loop": true, "volume": 0.5,
       "playOnAwake": false, "output": "Audio/Mixer:Music"}]})");
  auto* go = engine::InstantiatePrefabFromJson(prefab, "inline");
  ASSERT_NE(go, nullptr);
  auto* source = go->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->clip, nullptr);
  EXPECT_EQ(source->clip->name(), "home");
  EXPECT_TRUE(source->loop);
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
  ASSERT_NE(source->outputAudioMixerGroup, nullptr);
  EXPECT_EQ(source->outputAudioMixerGroup->name(), "Music");
  // Both pointers must be equal: the source plays through the same mixer object that Load hands
  // out, so a volume set on that one reaches this source.
  EXPECT_EQ(&source->outputAudioMixerGroup->audioMixer(), engine::Resources::Load<engine::AudioMixer>("Audio/Mixer"));
  // No warnings so far means that the one looked for below comes from the bad prefab.
  EXPECT_TRUE(h.log().Texts(engine::LogLevel::Warning).empty());

  auto bad = nlohmann::json::parse(
      R"({"name": "X", "components": [{"$type": "AudioSource", "output": "Audio/Mixer:Voice"}]})");
  // The mixer has no group Voice; the warning repeats the whole reference, so the faulty scene
  // entry can be found by its text.
  engine::InstantiatePrefabFromJson(bad, "inline");
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Warning, "no mixer group 'Audio/Mixer:Voice'"));
}

}  // namespace
