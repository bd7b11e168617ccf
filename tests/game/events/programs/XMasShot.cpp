// game-events-xmasshot: draws a moment of the Christmas run into a PNG, for the pictures in
// docs/screens/. It starts the game as the desktop program does on Christmas Eve with the
// Christmas flag on and today's calendar gift claimed, then, by the chosen moment:
//   shop    the Christmas shop opened from home's button, three products in the basket, the
//           pine-tree machine in view;
//   gacha   the pine-tree gacha, its free spin tapped and the light hopping.
//
//   game-events-xmasshot --data-dir DIR --out FILE --moment shop|gacha
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/UserData.h"
#include "game/events/NoelLoginPopup.h"
#include "game/progression/DailyLoginPopup.h"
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
    std::fprintf(stderr, "usage: %s --data-dir DIR --out FILE --moment shop|gacha\n", argv[0]);
    return 2;
  }
  std::filesystem::create_directories(dataDir);
  std::ofstream(std::filesystem::path(dataDir) / "settings.json") << R"({"debug": {"gameDate": "2026-12-24 10:00"}})";
  std::ofstream(std::filesystem::path(dataDir) / "remote-config.json") << R"({"REMOTE_NOEL": true})";
  game::RegisterGameTypes();
  engine::RuntimeOptions options;
  options.dataDir = dataDir;
  engine::Runtime runtime(options);
  engine::LoadHooks::Begin(runtime);
  engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
  engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
  engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_PERMISION, 0);
  engine::Preferences::SetInt(NoelLoginPopup::NOEL_DAY_CLAIMED, 1);
  engine::Preferences::SetString(NoelLoginPopup::NOEL_LAST_CLAIMED_DATA, "2026-12-24");
  UserData::Instance().SetExp(100);
  UserData::Instance().SetCoin(500);
  engine::LoadScene("Scenes/Main");
  engine::testing::UiDriver ui;
  auto run = [&](float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) runtime.Tick(1.0f / 60.0f);
  };
  run(6.0f);
  if (moment == "shop") {
    ui.Click("Canvas/HomePanel/XMasButtons/XMasSpmkBtn");
    run(1.5f);
    const std::string page0 = "Canvas/XMasSupermarketPanel/Shelves/Viewport/Content/Page0/";
    for (const char* p : {"Snack/chips", "Drink/cola", "Bakery/donut"}) {
      ui.Click(page0 + p);
      run(0.8f);
    }
    for (int i = 0; i < 2; ++i) {
      ui.Click("Canvas/XMasSupermarketPanel/Arrows/Right");
      run(1.0f);
    }
  } else if (moment == "gacha") {
    UIManager::Instance()->ShowXMasGachaPanel();
    run(3.5f);
    ui.Click("Canvas/XMasGachaPanel/SpinBtn");
    for (int f = 0; f < 66; ++f) {  // the light's hops wait in real time
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
      runtime.Tick(1.0f / 60.0f);
    }
  }
  run(0.2f);
  auto renderer = engine::Renderer::Offscreen();
  return renderer && renderer->SavePng(out) ? 0 : 1;
}
