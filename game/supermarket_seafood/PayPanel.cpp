/*
 * Takes the player from the bought products to the live stream. ShowPanel keeps the list and
 * passes it to the machine; Done then runs the payment display, the notifications and the
 * interstitial before a delayed hand-over carries the same list on. The _paid flag, cleared at
 * each enabling, separates the time when leaving is still possible from the time when the
 * hand-over is pending.
 */
#include "game/supermarket_seafood/PayPanel.h"

#include <any>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/ui/AskPopup.h"
#include "game/ui/UIManager.h"

void PayPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_payMachineCtrl", _payMachineCtrl);
  v.Field("_doneBtn", _doneBtn);
  v.Field("_xBtn", _xBtn);
  v.Field("_timeToNext", _timeToNext);
  v.Field("_alphaTweenAnim", _alphaTweenAnim);
  v.Field("_coinBarCtrl", _coinBarCtrl);
}

void PayPanel::Awake() {
  engine::BindClick(_doneBtn, this, &PayPanel::PressDone);
  engine::BindClick(_xBtn, this, &PayPanel::PressX);
}

void PayPanel::OnEnable() {
  _paid = false;
  if (_xBtn) _xBtn->SetInteractable(true);
  if (_doneBtn) _doneBtn->gameObject().SetActive(false);
}

// A hand-over still waiting would otherwise open the live panel after the player had left this
// one.
void PayPanel::OnDisable() { _handOver.Kill(); }

void PayPanel::ShowIntro(std::function<void()> onCompleted) {
  gameObject().SetActive(true);
  // Without a fade the delay is 0, and the callback still goes through the tween system.
  const float duration = _alphaTweenAnim ? _alphaTweenAnim->Duration() : 0.0f;
  engine::Tweens::DelayedCall(
      duration,
      [cb = std::move(onCompleted)] {
        if (cb) cb();
      },
      &gameObject());
}

void PayPanel::ShowOuttro(std::function<void()> onCompleted) {
  float duration = 0.0f;
  if (_alphaTweenAnim) {
    // The closing fade is started explicitly here, whereas ShowIntro only activates the object and
    // waits.
    _alphaTweenAnim->PlayAnim();
    duration = _alphaTweenAnim->Duration();
  }
  engine::Tweens::DelayedCall(
      duration,
      [cb = std::move(onCompleted)] {
        if (cb) cb();
      },
      &gameObject());
}

void PayPanel::ShowPanel(const std::vector<SupermarketItemSO*>& items) {
  _items = items;
  if (_payMachineCtrl) _payMachineCtrl->SetItems(items);
  for (const SupermarketItemSO* item : items)
    if (item) engine::Log::Info("{}: {}", item->name(), item->CountParam());
}

void PayPanel::PressDone() {
  // Set before the overridable handler runs, so X is already refused while an override does its
  // work.
  _paid = true;
  if (_xBtn) _xBtn->SetInteractable(false);
  OnPressDoneBtn();
}

void PayPanel::PressX() {
  if (_paid) return;
  OnPressXBtn();
}

void PayPanel::HandOverAfter(float seconds, std::function<void()> next) {
  // At most one hand-over is pending: a second call replaces the first and restarts the wait.
  _handOver.Kill();
  _handOver = engine::Tweens::DelayedCall(seconds, std::move(next), &gameObject());
}

void PayPanel::OnPressDoneBtn() {
  if (_doneBtn) _doneBtn->gameObject().SetActive(false);
  if (_payMachineCtrl) _payMachineCtrl->SetCurScreen(PayScreen::Thank);
  int sum = 0;
  for (const SupermarketItemSO* item : _items)
    if (item) sum += item->GetPrice();
  // The bar receives the sum as a negative change: products at 120 and 80 give -200. Null products
  // are left out of the sum.
  if (_coinBarCtrl) _coinBarCtrl->AddCoin(-sum, 0.7f);
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnSpmkPay, std::any(_items));
  UIManager* ui = UIManager::Instance();
  if (ui)
    if (MissionNotifyCtrl* notices = ui->Get<MissionNotifyCtrl>()) notices->ShowMissionComplete();
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInter(kInterPlacement);
  // The list is captured by value, so the callback does not depend on _items staying unchanged
  // during the wait.
  HandOverAfter(_timeToNext, [items = _items] {
    if (UIManager* ui = UIManager::Instance()) ui->ShowSupermarketLivePanel(items);
  });
}

void PayPanel::OnPressXBtn() {
  UIManager* ui = UIManager::Instance();
  ::AskPopup* ask = ui ? ui->AskPopup() : nullptr;
  if (!ask) {
    engine::Log::Error("PayPanel on '{}': no ask dialog to confirm leaving", path());
    return;
  }
  ask->ShowPopup(std::nullopt, [](bool yes) {
    // Any answer but yes leaves the screen as it was, with Done still usable.
    if (!yes) return;
    if (UIManager* ui = UIManager::Instance()) ui->SupermarketToHome();
  });
}
