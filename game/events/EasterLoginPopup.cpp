/*
 * Carries a claim from the button to the payout. Init binds the calendar and fills the slots;
 * RefreshUI works out the button and marker anew from the calendar whenever the dialog is enabled,
 * shown or claimed from. A press asks the calendar first, and only a confirmed claim is paid,
 * stamped and followed by the close, with coins flying after that. The delayed callbacks hold a
 * Ref to the popup and test it, since it may be gone when they run.
 */
#include "game/events/EasterLoginPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/RewardUtils.h"
#include "game/core/UserData.h"
#include "game/events/EasterLoginReward.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/UIManager.h"

void EasterLoginPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_slots", _slots);
  v.Field("_claimBtn", _claimBtn);
  v.Field("_directIcon", _directIcon);
  v.Field("_loginEventCtrl", _loginEventCtrl);
}

void EasterLoginPopup::Awake() {
  Popup::Awake();
  if (_claimBtn) {
    engine::BindClick(_claimBtn, this, &EasterLoginPopup::OnPressClaimBtn);
  }
  RefreshUI();
}

void EasterLoginPopup::OnEnable() { RefreshUI(); }

bool EasterLoginPopup::Init(LoginEventCtrl* loginEventCtrl) {
  _loginEventCtrl = loginEventCtrl;
  // One arm is a temporary, so the conditional yields a copy of the list, which the const
  // reference keeps alive until Init returns.
  const std::vector<std::string>& rewards = loginEventCtrl && loginEventCtrl->LoginEventSo()
                                                ? loginEventCtrl->LoginEventSo()->Rewards
                                                : std::vector<std::string>{};
  if (_slots.size() > rewards.size())
    engine::Log::Error("EasterLoginPopup on '{}': {} slots for {} rewards; the extra slots stay empty", path(),
                       _slots.size(), rewards.size());
  // Slot i takes reward i and claim i but is captioned i + 1, so index 0 reads as day 1. A null
  // calendar gives an empty list, so the loop body never dereferences it.
  for (std::size_t i = 0; i < _slots.size() && i < rewards.size(); ++i)
    if (_slots[i])
      _slots[i]->Init(rewards[i], static_cast<int>(i) + 1, loginEventCtrl->IsClaimedAt(static_cast<int>(i)));
  RefreshUI();
  return true;
}

void EasterLoginPopup::RefreshUI() {
  LoginEventCtrl* ctrl = _loginEventCtrl.Get();
  const int today = ctrl ? ctrl->GetIndexToday() : -1;
  // With 7 slots, indexes 0 to 6 pass; the -1 used for a missing calendar does not. The later uses
  // of _slots[today] rely on this test.
  const bool hasSlot = today >= 0 && today < static_cast<int>(_slots.size()) && _slots[today];
  const bool claimable = ctrl && ctrl->IsLoaded() && !ctrl->IsClaimed() && !ctrl->IsCompleted() && hasSlot;
  if (_claimBtn) _claimBtn->SetInteractable(claimable);
  if (!_directIcon) return;
  _directIcon->SetActive(claimable);
  // Without a slot the marker keeps its old parent, which does not show because claimable is false
  // too and has just switched it off.
  if (!hasSlot) return;
  _directIcon->transform().SetParent(&_slots[today]->transform(), false);
  _directIcon->transform().SetLocalPosition({0, 0, 0});
}

void EasterLoginPopup::ShowPopup(std::function<void()> callbackOnComplete) {
  engine::Ref<EasterLoginPopup> self(this);
  Popup::ShowPopup([self, callbackOnComplete = std::move(callbackOnComplete)] {
    if (callbackOnComplete) callbackOnComplete();
    if (self) self->RefreshUI();
  });
}

void EasterLoginPopup::OnPressClaimBtn() {
  LoginEventCtrl* ctrl = _loginEventCtrl.Get();
  if (!ctrl) return;
  // A heart is paid into the Easter record, which exists only during the Easter event: without
  // it the day stays unclaimed rather than claimed for nothing.
  if (EasterLoginReward::IsHeart(ctrl->GetRewardToday()) && !EasterEvent()) {
    engine::Log::Error("EasterLoginPopup: the Easter event is not running, so a heart cannot be paid; nothing claimed");
    return;
  }
  engine::Ref<EasterLoginPopup> self(this);
  ctrl->ClaimReward([self](bool claimed) {
    // A refused claim ends here, before anything is paid or stamped.
    if (!claimed || !self || !self->_loginEventCtrl) return;
    LoginEventCtrl& calendar = *self->_loginEventCtrl;
    const std::string reward = calendar.GetRewardToday();
    const int day = calendar.GetIndexToday();
    self->PayReward(reward);
    if (day >= 0 && day < static_cast<int>(self->_slots.size()) && self->_slots[day]) {
      // Stays empty for hearts, items and coin texts without a valid amount; those close the
      // dialog with no coin flight.
      const std::optional<int> coins =
          EasterLoginReward::IsCoin(reward) ? EasterLoginReward::CoinAmount(reward) : std::nullopt;
      // Hiding waits for the stamp's callback, so the player sees the day stamped before the
      // dialog closes.
      self->_slots[day]->SetClaimed([self, coins] {
        if (!self) return;
        if (coins) {
          self->HideThenFlyCoins(*coins);
        } else {
          self->HidePopup(nullptr);
        }
      });
    }
    // Kept outside the stamp's callback, so the button and marker follow the new claim without
    // waiting for the animation.
    self->RefreshUI();
  });
}

EasterEventCtrl* EasterLoginPopup::EasterEvent() {
  HolidayEventManager* events = HolidayEventManager::Instance();
  return events ? events->GetEvent<EasterEventCtrl>() : nullptr;
}

// OnPressClaimBtn has already tested for the event, but the claim is answered through a callback,
// so the event is looked up again here.
void EasterLoginPopup::PayHeart() {
  if (EasterEventCtrl* easter = EasterEvent()) {
    easter->AddHeart(1);
    return;
  }
  engine::Log::Error("EasterLoginPopup: the Easter event is not running; the heart is not paid");
}

void EasterLoginPopup::PayReward(const std::string& reward) {
  if (EasterLoginReward::IsHeart(reward)) {
    PayHeart();
    return;
  }
  if (EasterLoginReward::IsCoin(reward)) {
    if (std::optional<int> coins = EasterLoginReward::CoinAmount(reward)) {
      // The coins are added here, before HideThenFlyCoins, so the payment does not depend on the
      // dialog, the coin bar or the animation.
      UserData::Instance().AddCoin(*coins);
    } else {
      engine::Log::Error("EasterLoginPopup: the reward '{}' names no coin amount; nothing paid", reward);
    }
    return;
  }
  // An item is recorded under its full text, then unlocked and worn through the type and id parsed
  // from that text.
  UserData::Instance().AddItem(reward);
  auto [type, id] = RewardUtils::GetItemInfoFromReward(reward);
  if (ItemDecorManager* catalogue = ItemDecorManager::Instance()) catalogue->UnlockAndEquipItem(type, id);
}

void EasterLoginPopup::HideThenFlyCoins(int coins) {
  engine::Ref<EasterLoginPopup> self(this);
  HidePopup([self, coins] {
    UIManager* ui = UIManager::Instance();
    ClaimCoinCtrl* flight = ui ? ui->CoinAnim() : nullptr;
    CoinBarCtrl* bar = CoinBarCtrl::GetActiveCoinBar();
    // Any missing piece skips only the flight; PayReward has already added the coins.
    if (!self || !flight || !bar || !bar->CoinIcon()) return;
    flight->FlyToBar(self->transform().position(), *bar, coins, true);
  });
}
