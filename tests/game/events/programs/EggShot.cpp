// game-events-eggshot: draws the falling-egg round into a PNG, for the pictures in docs/screens/.
// It starts the game as the desktop program does on an Easter day, opens the egg-catch panel,
// starts a round and plays it for a while by dragging the basket under the eggs, bombs avoided.
//
//   game-events-eggshot --data-dir DIR --out FILE [--seconds S]
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/events/EasterEventPanel.h"
#include "game/events/FallEggCtrl.h"
#include "game/events/ScreenMiniGame.h"
#include "game/ui/UIManager.h"

int main(int argc, char** argv) {
  std::string dataDir, out;
  float seconds = 9.0f;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view key = argv[i];
    if (key == "--data-dir") dataDir = argv[i + 1];
    if (key == "--out") out = argv[i + 1];
    if (key == "--seconds") seconds = std::stof(argv[i + 1]);
  }
  if (dataDir.empty() || out.empty()) {
    std::fprintf(stderr, "usage: %s --data-dir DIR --out FILE [--seconds S]\n", argv[0]);
    return 2;
  }
  engine::Clock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1775383200)));  // 5 April
  game::RegisterGameTypes();
  engine::RuntimeOptions options;
  options.dataDir = dataDir;
  engine::Runtime runtime(options);
  engine::LoadHooks::Begin(runtime);
  engine::LoadScene("Scenes/Main");
  auto run = [&](float s) {
    for (int f = 0; f < static_cast<int>(s * 60); ++f) runtime.Tick(1.0f / 60.0f);
  };
  run(6.0f);
  engine::Random::InitState(2026);
  UIManager* ui = UIManager::Instance();
  EasterEventPanel* panel = ui ? ui->Get<EasterEventPanel>() : nullptr;
  if (!panel) return 1;
  ui->ShowEasterEventPanel();
  run(3.0f);
  panel->ShowScreenPlayGame();
  run(2.0f);
  ScreenMiniGame* round = panel->ScreenMiniGame();
  CharacterBasketCtrl* basket = panel->_characterBasketCtrl.Get();
  if (!round || !basket) return 1;
  engine::Vector2 at = engine::testing::UiDriver::ScreenCenterOf(basket->gameObject());
  engine::Input::PointerDown(at);
  run(1.0f / 60.0f);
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
    runtime.Tick(1.0f / 60.0f);
  }
  auto renderer = engine::Renderer::Offscreen();
  return renderer && renderer->SavePng(out) ? 0 : 1;
}
