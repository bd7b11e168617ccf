// game-supermarket_seafood-shopshot: draws a moment of the shopping screen into a PNG, for the
// pictures in docs/screens/. It starts the game as the desktop program does at the supermarket's
// level, opens the shop from home and, by the chosen moment:
//   shop    three products picked from the first shelves;
//   combo     the sale shelf with a combo's dialog open;
//   machines  the last page: the lucky dessert and blind-box machines.
//
//   game-supermarket_seafood-shopshot --data-dir DIR --out FILE --moment shop|combo|machines
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDriver.h"
#include "game/core/UserData.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/UIManager.h"
#include "tests/support/ShotProgram.h"

int main(int argc, char** argv) {
  const testsupport::ShotArgs args(argc, argv);
  if (!args.Require({"--data-dir", "--out"}, "--data-dir DIR --out FILE --moment shop|combo|machines")) return 2;
  const std::string dataDir = args.Get("--data-dir"), out = args.Get("--out"), moment = args.Get("--moment", "shop");
  testsupport::ShotGame shot(dataDir);
  engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
  engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
  engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_PERMISION, 0);
  UserData::Instance().SetExp(100);
  UserData::Instance().SetCoin(500);
  shot.LoadScene();
  engine::testing::UiDriver ui;
  shot.Run(6.0f);
  ui.Click("Canvas/HomePanel/Modes/SpmkBtn");
  shot.Run(0.8f);
  ui.Click("Canvas/DoorPanel/TapOpen");
  shot.Run(1.5f);
  const std::string page0 = "Canvas/SupermarketPanel/Shelves/Viewport/Content/Page0/";
  if (moment == "shop") {
    for (const char* p : {"Snack/chips", "Drink/cola", "Bakery/donut"}) {
      ui.Click(page0 + p);
      shot.Run(0.8f);
    }
  } else if (moment == "combo") {
    ui.Click("Canvas/SupermarketPanel/Arrows/Right");
    shot.Run(1.0f);
    ui.Click("Canvas/SupermarketPanel/Shelves/Viewport/Content/Page1/Sale/Combos/Combo0");
    shot.Run(1.0f);
  } else if (moment == "machines") {
    for (int i = 0; i < 3; ++i) {
      ui.Click("Canvas/SupermarketPanel/Arrows/Right");
      shot.Run(1.0f);
    }
  }
  shot.Run(1.0f);
  return shot.SavePng(out) ? 0 : 1;
}
