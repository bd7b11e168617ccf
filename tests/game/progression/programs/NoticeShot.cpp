// game-progression-noticeshot: draws a completed-mission notice over home into a PNG, for the
// pictures in docs/screens/. It starts the game as the desktop program does, waits for home,
// queues the given mission as completed, asks for a showing run and draws once the notice has
// slid in.
//
//   game-progression-noticeshot --data-dir DIR --out FILE [--mission ID]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/render/Renderer.h"
#include "game/GameLibrary.h"
#include "game/progression/MissionData.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/ui/UIManager.h"

int main(int argc, char** argv) {
  std::string dataDir, out;
  int mission = 8;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view key = argv[i];
    if (key == "--data-dir") dataDir = argv[i + 1];
    if (key == "--out") out = argv[i + 1];
    if (key == "--mission") mission = std::atoi(argv[i + 1]);
  }
  if (dataDir.empty() || out.empty()) {
    std::fprintf(stderr, "usage: %s --data-dir DIR --out FILE [--mission ID]\n", argv[0]);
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
  run(5.0f);
  MissionNotifyCtrl* notices = UIManager::Instance()->Get<MissionNotifyCtrl>();
  MissionSO* definition = MissionData::GetMission(mission);
  if (!notices || !definition) {
    std::fprintf(stderr, "no notice queue or no mission %d\n", mission);
    return 1;
  }
  notices->AddCompleteMission(definition);
  notices->ShowMissionComplete();
  run(0.8f);
  auto renderer = engine::Renderer::Offscreen();
  return renderer && renderer->SavePng(out) ? 0 : 1;
}
