/*
 * Connects the shop's two exits to the Christmas flow. Done passes the basket's items to the pay
 * screen, and X asks first, then goes home and reports the level's result.
 */
#include "game/events/XMasSupermarketPanel.h"

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/GameTimer.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/ui/AskPopup.h"
#include "game/ui/UIManager.h"

void XMasSupermarketPanel::OnPressDoneBtn() {
  if (!Basket()) return;
  if (UIManager* ui = UIManager::Instance()) ui->ShowXMasPayPanel(Basket()->Items());
}

void XMasSupermarketPanel::OnPressXBtn() {
  UIManager* ui = UIManager::Instance();
  ::AskPopup* ask = ui ? ui->AskPopup() : nullptr;
  if (!ask) {
    engine::Log::Error("XMasSupermarketPanel on '{}': no ask dialog to confirm leaving", path());
    return;
  }
  // Captures nothing and looks up each manager when the answer comes, so it needs nothing from
  // this panel after BackHome.
  ask->ShowPopup(std::nullopt, [](bool yes) {
    if (!yes) return;
    if (UIManager* u = UIManager::Instance()) u->BackHome();
    const int level = AdsManager::LEVEL();
    using Zelmar::ZelmarAnalytics::LevelStatus;
    // If the level stored under LastPassKey is the current one, say 7 and 7, the result is
    // ReplayFail, otherwise Fail. A missing key reads as -1.
    const LevelStatus status =
        engine::Preferences::GetInt(LastPassKey, -1) == level ? LevelStatus::ReplayFail : LevelStatus::Fail;
    const float elapsed = GameTimer::Instance() ? GameTimer::Instance()->ElapsedTime : 0.0f;
    if (ZelmarLog* log = ZelmarLog::Instance()) log->ZLevelLog(level, "normal", status, std::floor(elapsed), 0);
  });
}
