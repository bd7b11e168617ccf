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
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/render/Renderer.h"
#include "game/GameLibrary.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/Popup.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIManager.h"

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
  std::string dataDir, outDir, prefix = "dialog-";
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view key = argv[i];
    if (key == "--data-dir") dataDir = argv[i + 1];
    if (key == "--out-dir") outDir = argv[i + 1];
    if (key == "--prefix") prefix = argv[i + 1];
  }
  if (dataDir.empty() || outDir.empty()) {
    std::fprintf(stderr, "usage: %s --data-dir DIR --out-dir DIR [--prefix dialog-]\n", argv[0]);
    return 2;
  }
  game::RegisterGameTypes();
  engine::RuntimeOptions options;
  options.dataDir = dataDir;
  engine::Runtime runtime(options);
  engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
  engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
  engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
  engine::LoadHooks::Begin(runtime);
  engine::LoadScene("Scenes/Main");
  auto run = [&](float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) runtime.Tick(1.0f / 60.0f);
  };
  run(7.0f);
  UIManager* ui = UIManager::Instance();
  if (!ui) return 1;
  // Whatever opened by itself is closed first.
  while (Popup* open = Popup::GetLastActivePopup()) {
    open->HidePopup(nullptr);
    run(1.0f);
    if (Popup::GetLastActivePopup() == open) break;
  }
  std::vector<engine::Ref<Popup>> dialogs;
  // A dialog of a screen that is not shown (the egg-catch panel's) is pictured with its screen.
  for (Popup* p : engine::FindObjectsOfType<Popup>(true)) {
    const engine::GameObject* parent = p->gameObject().parent();
    if (p->transform().IsChildOf(&ui->transform()) && parent && parent->activeInHierarchy()) dialogs.emplace_back(p);
  }
  auto renderer = engine::Renderer::Offscreen();
  if (!renderer) return 1;
  int failed = 0;
  for (const auto& dialog : dialogs) {
    if (!dialog) continue;
    const std::string out = outDir + "/" + prefix + FileName(dialog->gameObject().name()) + ".png";
    dialog->ShowPopup(nullptr);
    run(1.2f);
    std::printf("%s\n", out.c_str());
    if (!renderer->SavePng(out)) ++failed;
    if (dialog) dialog->HidePopup(nullptr);
    run(1.0f);
  }
  return failed == 0 ? 0 : 1;
}
