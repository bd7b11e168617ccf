/*
 * Logs the requested mode, then maps it to the UIManager call that opens its screen. The two
 * cooking modes share one panel, and the sub-modes are read for decor alone.
 */
#include "game/ui/DirectToMode.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/progression/GachaPopup.h"
#include "game/ui/UIManager.h"

namespace {

// A value whose name comes back empty is shown as its number, so the log line still identifies it.
std::string ModeName(DirectMode mode) {
  std::string_view name = engine::EnumToName(mode);
  return name.empty() ? std::to_string(static_cast<int>(mode)) : std::string(name);
}

}  // namespace

void DirectToMode::Direct(DirectMode mode, const std::vector<std::optional<std::string>>& subModes) {
  engine::Log::Info("Direct to mode: " + ModeName(mode));
  UIManager* ui = UIManager::Instance();
  switch (mode) {
    case DirectMode::MakeJelly:
    case DirectMode::MakeGelato: ui->ShowPreCookingPanel(); break;
    case DirectMode::Supermarket: ui->ShowSupermarketPanel(); break;
    case DirectMode::PartimeJob: ui->ShowPartimeJobPanel(); break;
    case DirectMode::Gacha: ui->GachaPopup()->ShowPopup(nullptr); break;
    case DirectMode::Decor:
      // The empty() test must come first, because front() on an empty vector is undefined. A
      // missing sub-mode is passed on as an empty string.
      ui->ShowDecorPanel(!subModes.empty() && subModes.front() ? *subModes.front() : std::string());
      break;
    default: break;
  }
}
