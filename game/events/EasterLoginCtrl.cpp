/*
 * Joins the login calendar to its popup: once the progress has loaded, the rewards are checked and
 * the popup receives this controller, so the button later only has to show it. Without a UI
 * manager or popup, both steps do nothing.
 */
#include "game/events/EasterLoginCtrl.h"

#include "engine/core/Log.h"
#include "game/core/RewardUtils.h"
#include "game/core/TypeItemDecor.h"
#include "game/events/EasterLoginPopup.h"
#include "game/events/EasterLoginReward.h"
#include "game/ui/UIManager.h"

void EasterLoginCtrl::OnDataLoaded() {
  // The base handles the load first, because the popup's Init then asks this controller which days
  // are claimed.
  LoginEventCtrl::OnDataLoaded();
  CheckRewards();
  UIManager* ui = UIManager::Instance();
  if (EasterLoginPopup* popup = ui ? ui->Get<EasterLoginPopup>() : nullptr) popup->Init(this);
}

void EasterLoginCtrl::OnPressLoginBtn() {
  UIManager* ui = UIManager::Instance();
  if (EasterLoginPopup* popup = ui ? ui->Get<EasterLoginPopup>() : nullptr) popup->ShowPopup(nullptr);
}

// A reward the claim could not pay is named at load, before any day is claimed.
void EasterLoginCtrl::CheckRewards() const {
  if (!m_LoginEventSo) return;
  for (const std::string& reward : m_LoginEventSo->Rewards) {
    if (EasterLoginReward::IsHeart(reward)) continue;
    // "coin.200" passes while "coin.0" fails, since CoinAmount accepts only positive numbers; for
    // any other text a negative id marks it as no item.
    bool payable = EasterLoginReward::IsCoin(reward) ? EasterLoginReward::CoinAmount(reward).has_value()
                                                     : RewardUtils::GetItemInfoFromReward(reward).second >= 0;
    if (!payable)
      engine::Log::Error("Login calendar '{}': the reward '{}' is neither a heart, \"coin.<amount>\" nor an item id",
                         m_LoginEventSo->path(), reward);
  }
}
