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
#include <string>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiDriver.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/ResourceManager.h"
#include "game/supermarket_seafood/CaughtFishLayer.h"
#include "game/supermarket_seafood/FishCtrl.h"
#include "game/supermarket_seafood/Fisher.h"
#include "game/supermarket_seafood/FishingEvent.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/ui/UIManager.h"
#include "tests/support/ShotProgram.h"

int main(int argc, char** argv) {
  const testsupport::ShotArgs args(argc, argv);
  if (!args.Require({"--data-dir", "--out"}, "--data-dir DIR --out FILE --moment sea|catch|kettle|topping|live"))
    return 2;
  const std::string dataDir = args.Get("--data-dir"), out = args.Get("--out"), moment = args.Get("--moment", "sea");
  testsupport::ShotGame shot(dataDir);
  shot.LoadScene();
  engine::testing::UiDriver ui;
  auto click = [&](const std::string& path) {
    ui.Click(path);
    shot.Run(0.1f);
  };
  shot.Run(6.0f);
  engine::Random::InitState(2026);
  UIManager* ui_ = UIManager::Instance();
  click("Canvas/HomePanel/Modes/SeafoodBtn");
  shot.Run(moment == "sea" ? 9.0f : 4.0f);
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
    shot.Run(1.2f);
  }
  const std::string k = "Canvas/MakeSeaFoodPanel/CookFishPanel/CookPanel/";
  if (moment == "kettle" || moment == "topping" || moment == "live") {
    click("Canvas/MakeSeaFoodPanel/FishingPanel/CaughtFishLayer/Frame/CookNowBtn");
    shot.Run(2.0f);
    click(k + "Kettle");
    shot.Run(moment == "kettle" ? 1.8f : 3.6f);
  }
  if (moment == "topping" || moment == "live") {
    click(k + "FishBtn");
    shot.Run(1.2f);
    click(k + "Bowl");
    shot.Run(2.7f);
    click(k + "Stove");
    shot.Run(7.0f);
    click("Canvas/MakeSeaFoodPanel/CookFishPanel/FoodPresentation/Toppings/lemon");
    shot.Run(0.5f);
  }
  if (moment == "live") {
    click("Canvas/MakeSeaFoodPanel/CookFishPanel/FoodPresentation/DoneToppingBtn");
    shot.Run(5.0f);
    GamePlayLivePanel* live = ui_->GamePlayLive();
    if (!live || live->MukbangItems().empty()) return 1;
    ItemMukbang* item = live->MukbangItems().front().Get();
    auto* machine = live->GetComponentInChildren<StateMachine>();
    const engine::Vector3 mouth = machine->Character()->MPoint()->position();
    const engine::Vector3 dish = item->Icon()->transform().position();
    const engine::Vector2 from{dish.x, dish.y}, to{mouth.x, mouth.y - item->Offset().y - 160};
    engine::Input::PointerDown(from);
    shot.Run(0.1f);
    for (int i = 1; i <= 20; ++i) {
      engine::Input::PointerMove(from + (to - from) * (i / 20.0f));
      shot.Run(1.0f / 60.0f);
    }
    shot.Run(0.2f);
  }
  return shot.SavePng(out) ? 0 : 1;
}
