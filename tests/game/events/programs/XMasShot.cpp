// game-events-xmasshot: draws a moment of the Christmas run into a PNG, for the pictures in
// docs/screens/. It starts the game as the desktop program does on Christmas Eve with the
// Christmas flag on and today's calendar gift claimed, then, by the chosen moment:
//   shop    the Christmas shop opened from home's button, three products in the basket, the
//           pine-tree machine in view;
//   gacha   the pine-tree gacha, its free spin tapped and the light hopping.
//
//   game-events-xmasshot --data-dir DIR --out FILE --moment shop|gacha
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/io/Preferences.h"
#include "engine/ui/UiDriver.h"
#include "game/core/UserData.h"
#include "game/events/NoelLoginPopup.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/UIManager.h"
#include "tests/support/ShotProgram.h"

int main(int argc, char** argv) {
  const testsupport::ShotArgs args(argc, argv);
  if (!args.Require({"--data-dir", "--out"}, "--data-dir DIR --out FILE --moment shop|gacha")) return 2;
  const std::string dataDir = args.Get("--data-dir"), out = args.Get("--out"), moment = args.Get("--moment", "shop");
  std::filesystem::create_directories(dataDir);
  std::ofstream(std::filesystem::path(dataDir) / "settings.json") << R"({"debug": {"gameDate": "2026-12-24 10:00"}})";
  std::ofstream(std::filesystem::path(dataDir) / "remote-config.json") << R"({"REMOTE_NOEL": true})";
  testsupport::ShotGame shot(dataDir);
  engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
  engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
  engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_PERMISION, 0);
  engine::Preferences::SetInt(NoelLoginPopup::NOEL_DAY_CLAIMED, 1);
  engine::Preferences::SetString(NoelLoginPopup::NOEL_LAST_CLAIMED_DATA, "2026-12-24");
  UserData::Instance().SetExp(100);
  UserData::Instance().SetCoin(500);
  shot.LoadScene();
  engine::testing::UiDriver ui;
  shot.Run(6.0f);
  if (moment == "shop") {
    ui.Click("Canvas/HomePanel/XMasButtons/XMasSpmkBtn");
    shot.Run(1.5f);
    const std::string page0 = "Canvas/XMasSupermarketPanel/Shelves/Viewport/Content/Page0/";
    for (const char* p : {"Snack/chips", "Drink/cola", "Bakery/donut"}) {
      ui.Click(page0 + p);
      shot.Run(0.8f);
    }
    for (int i = 0; i < 2; ++i) {
      ui.Click("Canvas/XMasSupermarketPanel/Arrows/Right");
      shot.Run(1.0f);
    }
  } else if (moment == "gacha") {
    UIManager::Instance()->ShowXMasGachaPanel();
    shot.Run(3.5f);
    ui.Click("Canvas/XMasGachaPanel/SpinBtn");
    for (int f = 0; f < 66; ++f) {  // the light's hops wait in real time
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
      shot.Frame();
    }
  }
  shot.Run(0.2f);
  return shot.SavePng(out) ? 0 : 1;
}
