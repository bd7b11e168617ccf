// The real scene with the seafood screen opened the way the home button opens it, and helpers
// to reach the sea, the fisher and the kitchen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/FishSO.h"
#include "game/core/ResourceManager.h"
#include "game/supermarket_seafood/CaughtFishLayer.h"
#include "game/supermarket_seafood/FishCtrl.h"
#include "game/supermarket_seafood/Fisher.h"
#include "game/supermarket_seafood/FishingEvent.h"
#include "game/supermarket_seafood/Hook.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

namespace sea {

class SeaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    engine::LoadScene("Scenes/Main");
    ASSERT_TRUE(harness.FramesUntil([] { return Ui()->Home()->gameObject().activeSelf(); }, 6.0f));
    engine::Random::InitState(7);
  }
  static UIManager* Ui() { return UIManager::Instance(); }
  static MakeSeaFoodPanel* Panel() { return Ui()->Get<MakeSeaFoodPanel>(); }
  static FishingEvent* Sea() { return Ui()->Get<FishingEvent>(); }
  static Fisher* TheFisher() { return Sea()->Fisher(); }
  static CaughtFishLayer* Layer() { return Ui()->Get<CaughtFishLayer>(); }
  static std::vector<FishSO*> Kinds() { return ResourceManager::Instance().LoadAllSo<FishSO>(false); }
  static FishSO* Kind(const std::string& name) {
    for (FishSO* kind : Kinds())
      if (kind->Name == name) return kind;
    ADD_FAILURE() << "no FishSO " << name;
    return nullptr;
  }
  // Only the named kinds are drawn (weights of the others set to 0 for this run).
  static void OnlyKinds(const std::vector<std::pair<std::string, float>>& rates) {
    for (FishSO* kind : Kinds()) {
      kind->Rate = 0;
      for (const auto& [name, rate] : rates)
        if (kind->Name == name) kind->Rate = rate;
    }
  }
  static void SetSpeeds(float speed) {
    for (FishSO* kind : Kinds()) kind->Speed = speed;
  }
  // The seafood screen as the home button shows it, without the transition.
  void OpenSea() {
    Panel()->ResetPanel();
    Ui()->ShowSeafoodPanel();
    harness.Frame();
  }
  // The boat in place and the rope swinging: tap-to-shoot on.
  void WaitForFisher() {
    ASSERT_TRUE(harness.FramesUntil([] { return TheFisher()->isFishing; }, 5.0f));
  }
  // The creatures in play whose objects are active.
  static std::vector<Fish*> Swimming() {
    std::vector<Fish*> out;
    for (auto& f : Sea()->ListFish())
      if (f && f->gameObject().activeInHierarchy()) out.push_back(f.Get());
    return out;
  }
  // Every creature stopped, back in the pool and out of play.
  static void ClearSea() {
    for (auto& pooled : Sea()->pooler->m_PooledObjects) {
      engine::Tweens::Kill(pooled.Get());
      pooled->SetActive(false);
    }
    Sea()->ListFish().clear();
  }
  // A pooled creature of that kind launched across the sea.
  static Fish* Launch(FishSO* kind) {
    Fish* fish = Sea()->pooler->GetObject<Fish>();
    Sea()->ListFish().emplace_back(fish);
    fish->fishSO = kind;
    fish->fishCtrl->InitFish(fish);
    return fish;
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
};

}  // namespace sea
