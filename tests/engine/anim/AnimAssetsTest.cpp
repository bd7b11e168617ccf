// Animation asset kinds loaded through the resource layer; a malformed skeleton is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/io/Resources.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

// Creates the parent folders first because an ofstream does not make them. The stream is a
// temporary, closed when its statement ends, so the text can be loaded as soon as this returns.
void Write(const std::filesystem::path& p, const char* text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

TEST(AnimAssets, SkeletonsAndControllersLoadAndBadReferencesAreRefused) {
  engine::testing::Harness harness;
  auto root = harness.dataDir() / "assets";
  Write(root / "Skeletons/pet.json",
        R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "attachment": "body"}],
            "skins": {"default": {"body": {"body": {}}}}, "animations": {"idle": {"duration": 2}}})");
  // Well-formed JSON whose only fault is a parent that names no bone in the file.
  Write(root / "Skeletons/broken.json", R"({"bones": [{"name": "a", "parent": "nobody"}]})");
  Write(root / "Animators/bubble.json", R"({"states": [{"name": "thought-wait", "loop": true}]})");
  // Set before the first Load: "Skeletons/pet" below stands for Skeletons/pet.json under this
  // root.
  harness.runtime().SetAssetsDir(root);
  RegisterAnimTypes();

  SkeletonData* pet = Resources::Load<SkeletonData>("Skeletons/pet");
  ASSERT_NE(pet, nullptr);
  EXPECT_FLOAT_EQ(pet->FindAnimation("idle")->duration, 2.0f);
  EXPECT_NE(pet->defaultSkin(), nullptr);
  EXPECT_EQ(Resources::Load<SkeletonData>("Skeletons/broken"), nullptr);
  // A null result alone could also mean a file that was not found; the logged bone name ties the
  // refusal to the bad parent.
  EXPECT_TRUE(harness.log().ContainsSubstring(LogLevel::Error, "nobody"));

  auto* bubble = Resources::Load<AnimatorController>("Animators/bubble");
  ASSERT_NE(bubble, nullptr);
  // The file marks no default, so its single state is expected here, with "loop" carried into the
  // state's clip.
  EXPECT_TRUE(bubble->DefaultState()->clip.loop);
}

}  // namespace
