// game-events-eggshot: draws a moment of the Easter event into a PNG, for the pictures in
// docs/screens/. It starts the game as the desktop program does on an Easter day and, by the
// chosen moment:
//   round     the egg-catch panel's round, played for a while by dragging the basket under the
//             eggs, bombs avoided (a first start);
//   hatching  a level-3 player's nests, opened by taps on home's Easter button and the start
//             screen's nest button: a gold egg hatching, a silver egg ready to open and a diamond
//             egg just won;
//   option    the same nests with the hatching gold egg tapped: the dialog that skips its wait;
//   popup     the Easter announcement that home's popup queue offers a level-3 player;
//   bonus     the bonus-egg offer after a tap on the start screen's play button;
//   full      the out-of-slot dialog after a tap on play with every nest taken.
//
//   game-events-eggshot --data-dir DIR --out FILE [--moment round|hatching|option|popup|bonus|full] [--seconds S]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Preferences.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiDriver.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/LevelUtils.h"
#include "game/core/TimeFormat.h"
#include "game/core/UserData.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterEventPanel.h"
#include "game/events/FallEggCtrl.h"
#include "game/events/ScreenMiniGame.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIManager.h"
#include "tests/support/ShotProgram.h"

namespace {

const char* const kStartScreen = "Canvas/EasterEventPanel/StartScreen/Content/";

// A round played for the given seconds, the basket dragged under the lowest egg that is not a bomb.
int PlayRound(testsupport::ShotGame& shot, float seconds) {
  engine::Random::InitState(2026);
  UIManager* ui = UIManager::Instance();
  EasterEventPanel* panel = ui ? ui->Get<EasterEventPanel>() : nullptr;
  if (!panel) return 1;
  ui->ShowEasterEventPanel();
  shot.Run(3.0f);
  panel->ShowScreenPlayGame();
  shot.Run(2.0f);
  ScreenMiniGame* round = panel->ScreenMiniGame();
  CharacterBasketCtrl* basket = panel->_characterBasketCtrl.Get();
  if (!round || !basket) return 1;
  engine::Vector2 at = engine::testing::UiDriver::ScreenCenterOf(basket->gameObject());
  engine::Input::PointerDown(at);
  shot.Run(1.0f / 60.0f);
  for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
    float target = at.x;
    float lowest = 1e9f;
    for (const auto& egg : round->FallingEggs()) {
      if (!egg || egg->gameObject().name().find("Bomb") != std::string::npos) continue;
      const engine::Vector3 p = egg->transform().position();
      if (p.y > basket->CollectPoint()->position().y && p.y < lowest) {
        lowest = p.y;
        target = p.x;
      }
    }
    const float step = std::max(-35.0f, std::min(35.0f, target - at.x));
    at.x += step;
    engine::Input::PointerMove(at);
    shot.Frame();
  }
  return 0;
}

std::string Ago(double seconds) { return TimeFormat::ToIso8601(engine::DateTime::Now().AddSeconds(-seconds)); }

}  // namespace

int main(int argc, char** argv) {
  const testsupport::ShotArgs args(argc, argv);
  const char* const usage = "--data-dir DIR --out FILE [--moment round|hatching|option|popup|bonus|full] [--seconds S]";
  if (!args.Require({"--data-dir", "--out"}, usage)) return 2;
  const std::string out = args.Get("--out"), moment = args.Get("--moment", "round");
  const float seconds = std::stof(args.Get("--seconds", "9"));
  const bool known = moment == "round" || moment == "hatching" || moment == "option" || moment == "popup" ||
                     moment == "bonus" || moment == "full";
  if (!known) {
    args.PrintUsage(usage);
    return 2;
  }
  engine::Clock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1775383200)));  // 5 April
  testsupport::ShotGame shot(args.Get("--data-dir"));
  if (moment != "round") {  // a returning player past the tutorial and the first announcements
    engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_PERMISION, 0);
    UserData::Instance().SetExp(LevelUtils::GetRangeExp(LevelUtils::UserType, 3)->first);
    UserData::Instance().SetCoin(1500);
    UserData::Instance().ChangeUserName("Player");
  }
  shot.LoadScene();
  shot.Run(6.0f);
  engine::testing::UiDriver ui;
  EasterEventCtrl* easter = HolidayEventManager::Instance()->GetEvent<EasterEventCtrl>();
  if (!easter || !easter->IsLoaded()) return 1;
  if (moment != "round" && moment != "popup") {  // the announcement closed
    if (!ui.Click("Canvas/EasterEventPopup/Popup/HideBtn")) return 1;
    shot.Run(1.0f);
  }
  if (moment == "round") {
    if (PlayRound(shot, seconds) != 0) return 1;
  } else if (moment == "hatching" || moment == "option") {
    easter->AddEgg({"gold|gold", Ago(6 * 60), -1});        // 15 minutes to hatch
    easter->AddEgg({"silver|silver", Ago(20 * 60), -1});   // ready
    easter->AddEgg({"diamond|diamond", Ago(2 * 60), -1});  // an hour to hatch
    easter->AddEgg({"normal|egg2", Ago(25), -1});          // a minute to hatch
    shot.Run(0.5f);
    if (!ui.Click("Canvas/HomePanel/EasterEventBtn")) return 1;
    shot.Run(3.0f);
    if (!ui.Click(std::string(kStartScreen) + "HatchingBtn")) return 1;
    shot.Run(2.0f);
    if (moment == "option" && !ui.Click("Canvas/HatchingPanel/Nests/Nest0")) return 1;
    shot.Run(1.2f);
  } else if (moment == "popup") {
    // The queue opened it by itself on the way home.
  } else {
    if (moment == "full")
      for (int i = 0; i < 9; ++i) easter->AddEgg({"normal|egg" + std::to_string(i % 3 + 1), Ago(10.0 + i), -1});
    shot.Run(0.5f);
    if (!ui.Click("Canvas/HomePanel/EasterEventBtn")) return 1;
    shot.Run(3.0f);
    if (!ui.Click(std::string(kStartScreen) + "StartBtn")) return 1;
    shot.Run(1.5f);
  }
  return shot.SavePng(out) ? 0 : 1;
}
