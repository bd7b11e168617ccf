// game-supermarket_seafood-checkoutshot: draws a moment of the supermarket's paying half into a
// PNG, for the pictures in docs/screens/. It starts the game as the desktop program does at the
// supermarket's level, shops four products by taps and, by the chosen moment:
//   pay   the self-checkout with two products scanned;
//   live  the live stream with one product eaten;
//   end   the end screen after the stream.
//
//   game-supermarket_seafood-checkoutshot --data-dir DIR --out FILE --moment pay|live|end
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/ui/UiDriver.h"
#include "game/core/UserData.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/supermarket_seafood/PayMachineCtrl.h"
#include "game/supermarket_seafood/PayPanel.h"
#include "game/supermarket_seafood/SupermarketItemMukbang.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/UIManager.h"
#include "tests/support/ShotProgram.h"

int main(int argc, char** argv) {
  const testsupport::ShotArgs args(argc, argv);
  if (!args.Require({"--data-dir", "--out"}, "--data-dir DIR --out FILE --moment pay|live|end")) return 2;
  const std::string dataDir = args.Get("--data-dir"), out = args.Get("--out"), moment = args.Get("--moment", "pay");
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
  for (const char* p : {"Snack/chips", "Drink/cola", "Bakery/donut", "Snack/ramen-cup"}) {
    ui.Click(page0 + p);
    shot.Run(0.8f);
  }
  ui.Click("Canvas/SupermarketPanel/Bottom/DoneBtn");
  shot.Run(1.5f);
  UIManager* nav = UIManager::Instance();
  PayMachineCtrl* machine = nav->PayPanel()->_payMachineCtrl.Get();
  const engine::Vector2 scanner = engine::testing::UiDriver::ScreenCenterOf(machine->Scan()->gameObject());
  const size_t scans = moment == "pay" ? 2 : machine->Items().size();
  for (size_t i = 0; i < scans; ++i) {
    const engine::Vector2 from = engine::testing::UiDriver::ScreenCenterOf(machine->ScanItems()[i]->gameObject());
    ui.Press(from);
    for (int s = 1; s <= 12; ++s) ui.MoveTo(engine::Vector2::Lerp(from, scanner, s / 12.0f));
    ui.Release();
    shot.Run(1.0f);
  }
  if (moment != "pay") {
    ui.Click(machine->DoneBtn()->gameObject().path());
    shot.Run(4.5f);
    SupermarketLivePanel* live = nav->SupermarketLive();
    for (const auto& view : live->_itemMukbangs) {  // the character's bites, without the feeding
      if (!view->gameObject().activeSelf()) continue;
      while (!view->IsDone()) view->Consume();
      if (moment == "live") break;
    }
    shot.Run(moment == "live" ? 1.5f : 5.0f);
  }
  shot.Run(0.5f);
  return shot.SavePng(out) ? 0 : 1;
}
