// game-supermarket_seafood-seashot: draws a moment of the seafood mode into a PNG, for the
// pictures in docs/screens/. It starts the game as the desktop program does, opens the seafood
// screen from home with a seeded sea and then, by the chosen moment:
//   sea      the school swimming under the swinging hook;
//   catch    a tuna on the hook, the catch popup up;
//   kettle   the kitchen pouring water, the catch waiting on its plate;
//   topping  the boiled catch plated with a lemon chosen;
//   live     the dish on the live stream, a portion on its way to the mouth.
//
//   game-supermarket_seafood-seashot --data-dir DIR --out FILE --moment sea|catch|kettle|topping|live
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/ResourceManager.h"
#include "game/supermarket_seafood/CaughtFishLayer.h"
#include "game/supermarket_seafood/FishCtrl.h"
#include "game/supermarket_seafood/Fisher.h"
#include "game/supermarket_seafood/FishingEvent.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/ui/UIManager.h"

int main(int argc, char** argv) {
  std::string dataDir, out, moment = "sea";
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view key = argv[i];
    if (key == "--data-dir") dataDir = argv[i + 1];
    if (key == "--out") out = argv[i + 1];
    if (key == "--moment") moment = argv[i + 1];
  }
  if (dataDir.empty() || out.empty()) {
    std::fprintf(stderr, "usage: %s --data-dir DIR --out FILE --moment sea|catch|kettle|topping|live\n", argv[0]);
    return 2;
  }
  game::RegisterGameTypes();
  engine::RuntimeOptions options;
  options.dataDir = dataDir;
  engine::Runtime runtime(options);
  engine::LoadHooks::Begin(runtime);
  engine::LoadScene("Scenes/Main");
  auto run = [&](float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) runtime.Tick(1.0f / 60.0f);
  };
  engine::testing::UiDriver ui;
  auto click = [&](const std::string& path) {
    ui.Click(path);
    run(0.1f);
  };
  run(6.0f);
  engine::Random::InitState(2026);
  UIManager* ui_ = UIManager::Instance();
  click("Canvas/HomePanel/Modes/SeafoodBtn");
  run(moment == "sea" ? 9.0f : 4.0f);
  FishingEvent* sea = ui_->Get<FishingEvent>();
  MakeSeaFoodPanel* kitchen = ui_->Get<MakeSeaFoodPanel>();
  if (!sea || !kitchen) return 1;
  if (moment != "sea") {
    Fish* fish = sea->pooler->GetObject<Fish>();
    sea->ListFish().emplace_back(fish);
    for (FishSO* kind : ResourceManager::Instance().LoadAllSo<FishSO>(false))
      if (kind->Name == "tuna") fish->fishSO = kind;
    fish->fishCtrl->InitFish(fish);
    Fisher* fisher = sea->Fisher();
    fisher->currentFish = engine::Ref<Fish>(fish);
    fish->fishCtrl->GotCaught(fisher->hook.Get());
    engine::Tweens::Kill(&fish->gameObject());  // its swim ends on the hook
    ui_->Get<CaughtFishLayer>()->CaughtFishPopUp(fish);
    run(1.2f);
  }
  const std::string k = "Canvas/MakeSeaFoodPanel/CookFishPanel/CookPanel/";
  if (moment == "kettle" || moment == "topping" || moment == "live") {
    click("Canvas/MakeSeaFoodPanel/FishingPanel/CaughtFishLayer/Frame/CookNowBtn");
    run(2.0f);
    click(k + "Kettle");
    run(moment == "kettle" ? 1.8f : 3.6f);
  }
  if (moment == "topping" || moment == "live") {
    click(k + "FishBtn");
    run(1.2f);
    click(k + "Bowl");
    run(2.7f);
    click(k + "Stove");
    run(7.0f);
    click("Canvas/MakeSeaFoodPanel/CookFishPanel/FoodPresentation/Toppings/lemon");
    run(0.5f);
  }
  if (moment == "live") {
    click("Canvas/MakeSeaFoodPanel/CookFishPanel/FoodPresentation/DoneToppingBtn");
    run(5.0f);
    GamePlayLivePanel* live = ui_->GamePlayLive();
    if (!live || live->MukbangItems().empty()) return 1;
    ItemMukbang* item = live->MukbangItems().front().Get();
    auto* machine = live->GetComponentInChildren<StateMachine>();
    const engine::Vector3 mouth = machine->Character()->MPoint()->position();
    const engine::Vector3 dish = item->Icon()->transform().position();
    const engine::Vector2 from{dish.x, dish.y}, to{mouth.x, mouth.y - item->Offset().y - 160};
    engine::Input::PointerDown(from);
    run(0.1f);
    for (int i = 1; i <= 20; ++i) {
      engine::Input::PointerMove(from + (to - from) * (i / 20.0f));
      run(1.0f / 60.0f);
    }
    run(0.2f);
  }
  auto renderer = engine::Renderer::Offscreen();
  return renderer && renderer->SavePng(out) ? 0 : 1;
}
