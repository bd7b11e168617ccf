// FindTracked gives what a walk of the scene (FindObjectsOfType) gives: the same components in
// the same order, inactive ones only when asked, none destroyed or outside the scene.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/core/Tracked.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;

class Beacon : public engine::Script, public engine::Tracked<Beacon> {};
class LoudBeacon : public Beacon {};  // found as a Beacon too

}  // namespace

TEST(Tracked, FindsWhatTheSceneWalkFindsInItsOrder) {
  engine::testing::Harness h;
  // Made out of order: later roots and deeper objects get their components first.
  GameObject* second = GameObject::Create("second");
  GameObject* first = GameObject::Create("first");
  GameObject* leaf = GameObject::Create("leaf", first);
  GameObject* off = GameObject::Create("off", first);
  GameObject* offChild = GameObject::Create("offChild", off);
  offChild->AddComponent<Beacon>();
  leaf->AddComponent<LoudBeacon>();
  second->AddComponent<Beacon>();
  first->AddComponent<Beacon>();
  first->AddComponent<LoudBeacon>();
  leaf->transform().SetSiblingIndex(1);  // now after "off"
  off->SetActive(false);
  auto loose = std::make_unique<Beacon>();  // never added to an object

  for (bool inactive : {false, true}) {
    SCOPED_TRACE(inactive);
    const std::vector<Beacon*> walked = engine::FindObjectsOfType<Beacon>(inactive);
    EXPECT_EQ(engine::FindTracked<Beacon>(inactive), walked);
    EXPECT_EQ(walked.size(), inactive ? 5u : 4u);
    EXPECT_EQ(engine::FindTrackedFirst<Beacon>(inactive), walked.front());
  }
  ASSERT_EQ(engine::FindTracked<Beacon>(true)[3]->gameObject().name(), "offChild");

  engine::DestroyImmediate(first);
  EXPECT_EQ(engine::FindTracked<Beacon>(true), engine::FindObjectsOfType<Beacon>(true));
  EXPECT_EQ(engine::FindTracked<Beacon>(true).size(), 1u);
  engine::DestroyImmediate(second);
  EXPECT_EQ(engine::FindTrackedFirst<Beacon>(true), nullptr);
}
