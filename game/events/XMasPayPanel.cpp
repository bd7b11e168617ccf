/*
 * Shows the payment and passes the basket on to the live stream. Done totals the prices for the
 * coin bar, requests the interstitial and schedules the hand-over; the profile is not charged
 * here, because XMasLive charges each product as it is eaten.
 */
#include "game/events/XMasPayPanel.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ui/AskPopup.h"
#include "game/ui/UIManager.h"

void XMasPayPanel::OnPressDoneBtn() {
  if (_doneBtn) _doneBtn->gameObject().SetActive(false);
  if (_payMachineCtrl) _payMachineCtrl->SetCurScreen(PayScreen::Thank);
  int sum = 0;
  for (const SupermarketItemSO* item : _items)
    if (item) sum += item->GetPrice();
  if (_coinBarCtrl) _coinBarCtrl->AddCoin(-sum, 0.7f);
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInter(kNoelInterPlacement);
  // The items are copied into the callback, so the hand-over does not depend on this panel's own
  // list.
  HandOverAfter(_timeToNext, [items = _items] {
    if (UIManager* ui = UIManager::Instance()) ui->ShowXMasLivePanel(items);
  });
}

void XMasPayPanel::OnPressXBtn() {
  UIManager* ui = UIManager::Instance();
  ::AskPopup* ask = ui ? ui->AskPopup() : nullptr;
  if (!ask) {
    engine::Log::Error("XMasPayPanel on '{}': no ask dialog to confirm leaving", path());
    return;
  }
  ask->ShowPopup(std::nullopt, [](bool yes) {
    if (yes)
      if (UIManager* u = UIManager::Instance()) u->BackHome();
  });
}
