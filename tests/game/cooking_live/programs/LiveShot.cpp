// game-cooking_live-liveshot: draws a moment of a jelly live stream into a PNG, for the pictures
// in docs/screens/. It starts the game as the desktop program does, waits for home, opens the
// live stream of a strawberry heart jelly and then, by the chosen moment:
//   live      the first copy's spoon held at the mouth, mid-meal;
//   finished  every copy eaten, the finished screen with its photo card;
//   levelup   the same after a stream that raised the player's level: the level-up dialog.
//
//   game-cooking_live-liveshot --data-dir DIR --out FILE --moment live|finished|levelup
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Input.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"
#include "game/core/MukbangItemData.h"
#include "game/core/UserData.h"
#include "game/ui/UIManager.h"

int main(int argc, char** argv) {
  std::string dataDir, out, moment = "live";
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view key = argv[i];
    if (key == "--data-dir") dataDir = argv[i + 1];
    if (key == "--out") out = argv[i + 1];
    if (key == "--moment") moment = argv[i + 1];
  }
  if (dataDir.empty() || out.empty()) {
    std::fprintf(stderr, "usage: %s --data-dir DIR --out FILE --moment live|finished|levelup\n", argv[0]);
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
  run(6.0f);
  UIManager* ui = UIManager::Instance();
  if (moment == "levelup") UserData::Instance().AddExp(60);  // the stream's 50 reach the next level
  // The items as the kitchen hands them over, with their icons and pictures.
  std::vector<DecorItemSO*> items;
  for (auto [type, name] : {std::pair{DecorType::Plate, "plate-white"}, std::pair{DecorType::Mold, "heart"},
                            std::pair{DecorType::Jellywater, "strawberry"}, std::pair{DecorType::Topping1, "cherry"}})
    for (DecorItemSO* item : DecorItemData::GetDecorItemByType(type))
      if (item->name() == name) items.push_back(item);
  DataCache::LiveItem() = {MukbangItemData::GetItem("heart-strawberry"), items};
  ui->ShowGamePlayLivePanel(GamePlayMode::Jelly);
  run(2.0f);
  GamePlayLivePanel* live = ui->GamePlayLive();
  if (!live || live->MukbangItems().empty()) {
    std::fprintf(stderr, "no live stream\n");
    return 1;
  }
  if (moment == "live") {
    ItemMukbang* item = live->MukbangItems().front().Get();
    auto* machine = live->GetComponentInChildren<StateMachine>();
    const engine::Vector3 mouth = machine->Character()->MPoint()->position();
    const engine::Vector3 dish = item->Icon()->transform().position();
    const engine::Vector2 from{dish.x, dish.y}, to{mouth.x, mouth.y - item->Offset().y};
    engine::Input::PointerDown(from);
    run(0.1f);
    for (int i = 1; i <= 20; ++i) {
      engine::Input::PointerMove(from + (to - from) * (i / 20.0f));
      run(1.0f / 60.0f);
    }
    run(1.7f);  // one bite taken, the next under way
  } else {
    for (const auto& copy : live->MukbangItems())
      while (copy && !copy->IsDone()) copy->Consume();
    run(moment == "levelup" ? 2.6f : 3.5f);
  }
  auto renderer = engine::Renderer::Offscreen();
  return renderer && renderer->SavePng(out) ? 0 : 1;
}
