// Media asset kinds loaded through the resource layer, with the files beside the descriptors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Resources.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/MediaTypes.h"
#include "engine/media/Sprite.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

// The folders are made first because ofstream does not create them. The stream is a temporary, so
// the file is flushed and closed when the statement ends and can be loaded right after.
void Write(const std::filesystem::path& p, const char* text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

TEST(MediaAssets, SpritesClipsAndMixersLoadFromDescriptors) {
  engine::testing::Harness harness;
  auto root = harness.dataDir() / "assets";
  Write(root / "Sprites/UI/coin.json", R"({"size": [64, 64], "color": "#FFD700"})");
  Write(root / "Sprites/UI/coin.png", "not decoded here");
  Write(root / "Audio/claim.json", R"({"length": 0.05, "tone": 880})");
  Write(root / "Audio/claim.wav", "RIFF");
  Write(root / "Audio/bgm.json", R"({"length": 30})");
  Write(root / "Audio/MainMixer.json", R"({})");
  // The assets root and the media types are set before the first Load, which looks up its path
  // under that root.
  harness.runtime().SetAssetsDir(root);
  RegisterMediaTypes();

  Sprite* coin = Resources::Load<Sprite>("Sprites/UI/coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->name(), "coin");
  EXPECT_EQ(coin->size, (Vector2{64, 64}));
  // The descriptor does not mention the picture: the path comes from the file of the same name
  // beside it. Loading does not decode it, so plain text will do as its content.
  EXPECT_EQ(std::filesystem::path(coin->pngPath).filename(), "coin.png");

  AudioClip* claim = Resources::Load<AudioClip>("Audio/claim");
  ASSERT_NE(claim, nullptr);
  EXPECT_FLOAT_EQ(claim->length, 0.05f);
  EXPECT_FLOAT_EQ(claim->tone, 880.0f);
  // The sound file is found the same way. claim has a wav beside it and bgm has none, which leaves
  // bgm's path empty.
  EXPECT_FALSE(claim->wavPath.empty());
  EXPECT_TRUE(Resources::Load<AudioClip>("Audio/bgm")->wavPath.empty());

  AudioMixer* mixer = Resources::Load<AudioMixer>("Audio/MainMixer");
  ASSERT_NE(mixer, nullptr);
  EXPECT_TRUE(mixer->SetFloat("Music", -3));  // the default layout
}

}  // namespace

namespace {

TEST(MediaAssets, APictureNameIsTheSetsFileMatchedCaseInsensitivelyOrThePathItWouldHave) {
  engine::testing::Harness harness;
  auto root = harness.dataDir() / "assets";
  Write(root / "Pictures/Hamburger.svg", "<svg/>");
  // The descriptor writes the name in lower case and without an extension, while the file is
  // Hamburger.svg.
  Write(root / "Sprites/Items/burger.json", R"({"size": [160, 160], "picture": "hamburger"})");
  Write(root / "Sprites/Items/lost.json", R"({"picture": "no-such-picture", "color": "#00FF00"})");
  Write(root / "Sprites/Items/mold.json", R"({"color": "#F48FB1", "shape": "mold", "label": "Star mold"})");
  harness.runtime().SetAssetsDir(root);
  RegisterMediaTypes();

  const Sprite* burger = Resources::Load<Sprite>("Sprites/Items/burger");
  ASSERT_NE(burger, nullptr);
  EXPECT_EQ(burger->picture, "hamburger");
  // Compared with the canonical path, so the result must carry the file's real spelling and not
  // the descriptor's.
  EXPECT_EQ(std::filesystem::path(burger->picturePath), std::filesystem::canonical(root / "Pictures/Hamburger.svg"));

  const Sprite* lost = Resources::Load<Sprite>("Sprites/Items/lost");
  ASSERT_NE(lost, nullptr);
  // This file does not exist, so its path is made relative by text alone, without touching the
  // disk. generic_string gives forward slashes on every platform.
  EXPECT_EQ(std::filesystem::path(lost->picturePath).lexically_relative(root).generic_string(),
            "Pictures/no-such-picture.svg")
      << "drawing it reports this file";

  // Without a picture name the path stays empty, unlike the one above, whose name matches no file.
  // The label is optional so that one left out can be told from one that is given.
  const Sprite* mold = Resources::Load<Sprite>("Sprites/Items/mold");
  ASSERT_NE(mold, nullptr);
  EXPECT_TRUE(mold->picturePath.empty());
  EXPECT_EQ(mold->shape, "mold");
  EXPECT_EQ(mold->label, "Star mold");
  EXPECT_FALSE(burger->label.has_value()) << "no label given: the name is drawn on a shape";
}

}  // namespace
