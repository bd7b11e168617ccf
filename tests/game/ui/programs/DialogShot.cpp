// game-ui-dialogshot: draws every dialog of the scene over home into its own PNG, for the
// gallery in docs/screens/. It starts the game as the desktop program does (past the tutorial
// and the first-run announcements), waits for home, then opens each dialog in turn, draws it
// once its intro has played and closes it again.
//
//   game-ui-dialogshot --data-dir DIR --out-dir DIR [--prefix dialog-]
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/Preferences.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/Popup.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIManager.h"
#include "tests/support/ShotProgram.h"

namespace {

// "DailyMissionPopup" -> "daily-mission-popup"
std::string FileName(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (std::isupper(c) && i > 0 && !std::isupper(static_cast<unsigned char>(name[i - 1]))) out += '-';
    out += std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '-';
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const testsupport::ShotArgs args(argc, argv);
  if (!args.Require({"--data-dir", "--out-dir"}, "--data-dir DIR --out-dir DIR [--prefix dialog-]")) return 2;
  const std::string dataDir = args.Get("--data-dir"), outDir = args.Get("--out-dir"),
                    prefix = args.Get("--prefix", "dialog-");
  testsupport::ShotGame shot(dataDir);
  engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
  engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
  engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
  shot.LoadScene();
  shot.Run(7.0f);
  UIManager* ui = UIManager::Instance();
  if (!ui) return 1;
  // Whatever opened by itself is closed first.
  while (Popup* open = Popup::GetLastActivePopup()) {
    open->HidePopup(nullptr);
    shot.Run(1.0f);
    if (Popup::GetLastActivePopup() == open) break;
  }
  std::vector<engine::Ref<Popup>> dialogs;
  // A dialog of a screen that is not shown (the egg-catch panel's) is pictured with its screen.
  for (Popup* p : engine::FindObjectsOfType<Popup>(true)) {
    const engine::GameObject* parent = p->gameObject().parent();
    if (p->transform().IsChildOf(&ui->transform()) && parent && parent->activeInHierarchy()) dialogs.emplace_back(p);
  }
  if (!shot.Renderer()) return 1;
  int failed = 0;
  for (const auto& dialog : dialogs) {
    if (!dialog) continue;
    const std::string out = outDir + "/" + prefix + FileName(dialog->gameObject().name()) + ".png";
    dialog->ShowPopup(nullptr);
    shot.Run(1.2f);
    std::printf("%s\n", out.c_str());
    if (!shot.SavePng(out)) ++failed;
    if (dialog) dialog->HidePopup(nullptr);
    shot.Run(1.0f);
  }
  return failed == 0 ? 0 : 1;
}
