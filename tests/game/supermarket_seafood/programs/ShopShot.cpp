// game-supermarket_seafood-shopshot: draws a moment of the shopping screen into a PNG, for the
// pictures in docs/screens/. It starts the game as the desktop program does at the supermarket's
// level, opens the shop from home and, by the chosen moment:
//   shop    three products picked from the first shelves;
//   combo     the sale shelf with a combo's dialog open;
//   machines  the last page: the lucky dessert and blind-box machines.
//
//   game-supermarket_seafood-shopshot --data-dir DIR --out FILE --moment shop|combo|machines
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/UserData.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/UIManager.h"

int main(int argc, char** argv) {
  std::string dataDir, out, moment = "shop";
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view key = argv[i];
    if (key == "--data-dir") dataDir = argv[i + 1];
    if (key == "--out") out = argv[i + 1];
    if (key == "--moment") moment = argv[i + 1];
  }
  if (dataDir.empty() || out.empty()) {
    std::fprintf(stderr, "usage: %s --data-dir DIR --out FILE --moment shop|combo|machines\n", argv[0]);
    return 2;
  }
  game::RegisterGameTypes();
  engine::RuntimeOptions options;
  options.dataDir = dataDir;
  engine::Runtime runtime(options);
  engine::LoadHooks::Begin(runtime);
  engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
  engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
  engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_PERMISION, 0);
  UserData::Instance().SetExp(100);
  UserData::Instance().SetCoin(500);
  engine::LoadScene("Scenes/Main");
  engine::testing::UiDriver ui;
  auto run = [&](float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) runtime.Tick(1.0f / 60.0f);
  };
  run(6.0f);
  ui.Click("Canvas/HomePanel/Modes/SpmkBtn");
  run(0.8f);
  ui.Click("Canvas/DoorPanel/TapOpen");
  run(1.5f);
  const std::string page0 = "Canvas/SupermarketPanel/Shelves/Viewport/Content/Page0/";
  if (moment == "shop") {
    for (const char* p : {"Snack/chips", "Drink/cola", "Bakery/donut"}) {
      ui.Click(page0 + p);
      run(0.8f);
    }
  } else if (moment == "combo") {
    ui.Click("Canvas/SupermarketPanel/Arrows/Right");
    run(1.0f);
    ui.Click("Canvas/SupermarketPanel/Shelves/Viewport/Content/Page1/Sale/Combos/Combo0");
    run(1.0f);
  } else if (moment == "machines") {
    for (int i = 0; i < 3; ++i) {
      ui.Click("Canvas/SupermarketPanel/Arrows/Right");
      run(1.0f);
    }
  }
  run(1.0f);
  auto renderer = engine::Renderer::Offscreen();
  return renderer && renderer->SavePng(out) ? 0 : 1;
}
