// Copies of the real scene's objects: the direct field copy gives exactly what writing every
// field and reading it back gives, for every component type the scene holds.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneDump.h"

namespace {

class SceneCopy : public e2e::GameRun {};

TEST_F(SceneCopy, EveryRootCopiesDirectlyAsThroughJson) {
  StartGame();
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 4.0f));
  // Copies wake nothing under an inactive holder, so making one changes nothing the next reads.
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  holder->SetActive(false);
  std::vector<engine::GameObject*> roots;
  for (const auto& root : harness.runtime().lifecycle().roots())
    if (root.get() != holder) roots.push_back(root.get());
  ASSERT_GT(roots.size(), 3u);
  std::size_t objects = 0;
  for (engine::GameObject* root : roots) {
    SCOPED_TRACE(root->name());
    nlohmann::json dumps[2];
    const engine::CopyPath paths[] = {engine::CopyPath::Direct, engine::CopyPath::Json};
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* copy = engine::Instantiate(root, holder, paths[i]);
      ASSERT_NE(copy, nullptr);
      dumps[i] = engine::DumpObject(*copy);
      engine::DestroyImmediate(copy);
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    root->Walk([&](engine::GameObject*) { ++objects; });
  }
  EXPECT_GT(objects, 500u);  // the screens and dialogs of the game, not an empty scene
}

}  // namespace
