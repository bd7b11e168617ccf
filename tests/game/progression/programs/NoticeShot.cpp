// game-progression-noticeshot: draws a completed-mission notice over home into a PNG, for the
// pictures in docs/screens/. It starts the game as the desktop program does, waits for home,
// queues the given mission as completed, asks for a showing run and draws once the notice has
// slid in.
//
//   game-progression-noticeshot --data-dir DIR --out FILE [--mission ID]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/progression/MissionData.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/ui/UIManager.h"
#include "tests/support/ShotProgram.h"

int main(int argc, char** argv) {
  const testsupport::ShotArgs args(argc, argv);
  if (!args.Require({"--data-dir", "--out"}, "--data-dir DIR --out FILE [--mission ID]")) return 2;
  const std::string dataDir = args.Get("--data-dir"), out = args.Get("--out");
  const int mission = std::atoi(args.Get("--mission", "8").c_str());
  testsupport::ShotGame shot(dataDir);
  shot.LoadScene();
  shot.Run(5.0f);
  MissionNotifyCtrl* notices = UIManager::Instance()->Get<MissionNotifyCtrl>();
  MissionSO* definition = MissionData::GetMission(mission);
  if (!notices || !definition) {
    std::fprintf(stderr, "no notice queue or no mission %d\n", mission);
    return 1;
  }
  notices->AddCompleteMission(definition);
  notices->ShowMissionComplete();
  shot.Run(0.8f);
  return shot.SavePng(out) ? 0 : 1;
}
