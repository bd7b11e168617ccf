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
#include <utility>

#include "engine/io/Resources.h"
#include "engine/ui/Input.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"
#include "game/core/MukbangItemData.h"
#include "game/core/UserData.h"
#include "game/ui/UIManager.h"
#include "tests/support/ShotProgram.h"

int main(int argc, char** argv) {
  const testsupport::ShotArgs args(argc, argv);
  if (!args.Require({"--data-dir", "--out"}, "--data-dir DIR --out FILE --moment live|finished|levelup")) return 2;
  const std::string dataDir = args.Get("--data-dir"), out = args.Get("--out"), moment = args.Get("--moment", "live");
  testsupport::ShotGame shot(dataDir);
  shot.LoadScene();
  shot.Run(6.0f);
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
  shot.Run(2.0f);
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
    shot.Run(0.1f);
    for (int i = 1; i <= 20; ++i) {
      engine::Input::PointerMove(from + (to - from) * (i / 20.0f));
      shot.Run(1.0f / 60.0f);
    }
    shot.Run(1.7f);  // one bite taken, the next under way
  } else {
    for (const auto& copy : live->MukbangItems())
      while (copy && !copy->IsDone()) copy->Consume();
    shot.Run(moment == "levelup" ? 2.6f : 3.5f);
  }
  return shot.SavePng(out) ? 0 : 1;
}
