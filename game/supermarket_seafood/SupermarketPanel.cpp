/*
 * Runs the shopping screen between the shelves and the basket. A picked slot arrives over the
 * Observer bus, is checked against the player's coins and goes to the basket, whose callback leads
 * to RefreshView; a take-out leads there directly. RefreshView recomputes the count, the total and
 * Done from the basket, so _curTotalPrice is just the starting point of the next count-up. Coins
 * are compared here, not spent: Done hands the basket's items to the pay panel. The bus is
 * observed from OnEnable to OnDisable.
 */
#include "game/supermarket_seafood/SupermarketPanel.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/AudioAdsManager.h"
#include "game/ads_analytics/GameTimer.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/AudioManager.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/supermarket_seafood/SlotShelfCtrl.h"
#include "game/ui/AskPopup.h"
#include "game/ui/NotEnoughMoneyPopup.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIManager.h"

namespace {
// Entries are dereferenced untested, so the list must hold no null; an empty list gives 0.
int SumOfPrices(const std::vector<SupermarketItemSO*>& items) {
  int total = 0;
  for (const SupermarketItemSO* item : items) total += item->GetPrice();
  return total;
}
}  // namespace

// The runtime values _curDelay and _curTotalPrice are left out of the visit; OnEnable sets both to
// 0.
void SupermarketPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_requireAmount", _requireAmount);
  v.Field("_doneBtn", _doneBtn);
  v.Field("_xBtn", _xBtn);
  v.Field("_scrollRect", _scrollRect);
  v.Field("_totalTxt", _totalTxt);
  v.Field("_goodsNumTxt", _goodsNumTxt);
  v.Field("_basketCtrl", _basketCtrl);
  v.Field("_timeIncrPrice", _timeIncrPrice);
  v.Field("_alphaTweenAnim", _alphaTweenAnim);
  v.Field("_bgm", _bgm);
  v.Field("_rect", _rect);
}

void SupermarketPanel::Awake() {
  // A reference that is already set wins; the component on the same object is the fallback.
  if (!_alphaTweenAnim) _alphaTweenAnim = GetComponent<AlphaTweenAnim>();
  if (_doneBtn) _doneBtn->onClick.Add(this, [this] { OnPressDoneBtn(); });
  if (_xBtn) _xBtn->onClick.Add(this, [this] { OnPressXBtn(); });
  if (auto* tutorial = engine::FindObjectOfType<TutorialCtrl>(true)) tutorial->SetDoneTutorial();
}

void SupermarketPanel::OnEnable() {
  _curDelay = 0.0f;
  // Done stays off until RefreshView finds enough products in the basket.
  if (_doneBtn) _doneBtn->SetInteractable(false);
  _curTotalPrice = 0;
  if (_totalTxt) _totalTxt->SetText("0");
  if (_goodsNumTxt) _goodsNumTxt->SetText(fmt::format("0/{0}", Basket() ? Basket()->MaxSlot() : 0));
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBMG(_bgm);
  auto& bus = Qo::Observer::Instance();
  bus.AddObserver(ObserverTopic::OnPickItem, Qo::ObserverCallback(this, &SupermarketPanel::OnPickItem));
  bus.AddObserver(ObserverTopic::OnTakeOut, Qo::ObserverCallback(this, &SupermarketPanel::OnTakeOut));
}

void SupermarketPanel::OnDisable() {
  auto& bus = Qo::Observer::Instance();
  // The callbacks are built again from the same object and method as in OnEnable; change the two
  // places together.
  bus.RemoveObserver(ObserverTopic::OnPickItem, Qo::ObserverCallback(this, &SupermarketPanel::OnPickItem));
  bus.RemoveObserver(ObserverTopic::OnTakeOut, Qo::ObserverCallback(this, &SupermarketPanel::OnTakeOut));
  if (AudioAdsManager* ads = AudioAdsManager::Instance()) ads->HideIconAds();
}

void SupermarketPanel::Update() {
  _curDelay += engine::Time::deltaTime();
  AudioAdsManager* ads = AudioAdsManager::Instance();
  if (!ads || !_rect || _curDelay < static_cast<float>(ads->AUDIO_ADS_INTERVAL)) return;
  // Restarted before the request, since otherwise the next frame would pass the check above and
  // ask for the ad again. The callback restarts it once more, so the next interval counts from
  // there.
  _curDelay = 0.0f;
  engine::Ref<SupermarketPanel> self(this);
  ads->ShowIconAds(*_rect, [self] {
    if (self) self->_curDelay = 0.0f;
  });
}

void SupermarketPanel::ShowIntro(std::function<void()> onCompleted) {
  gameObject().SetActive(true);
  float duration = 0.0f;
  if (_alphaTweenAnim) {
    _alphaTweenAnim->PlayAnim();
    duration = _alphaTweenAnim->Duration();
  }
  // Without an animation the delay is 0, but completion still goes through the delayed call. An
  // empty callback is accepted.
  engine::Tweens::DelayedCall(duration, [cb = std::move(onCompleted)] {
    if (cb) cb();
  });
}

// Plays the same animation as the intro and leaves the object active when it ends.
void SupermarketPanel::ShowOuttro(std::function<void()> onCompleted) {
  float duration = 0.0f;
  if (_alphaTweenAnim) {
    _alphaTweenAnim->PlayAnim();
    duration = _alphaTweenAnim->Duration();
  }
  engine::Tweens::DelayedCall(duration, [cb = std::move(onCompleted)] {
    if (cb) cb();
  });
}

void SupermarketPanel::ShowPanel() {
  gameObject().SetActive(true);
  if (_scrollRect) {
    if (engine::RectTransform* content = _scrollRect->content()) content->SetAnchoredPosition({0, 0});
    _scrollRect->gameObject().SetActive(true);
  }
}

void SupermarketPanel::OnPickItem(const std::any& data) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
  // exact, so a sender must store a SlotShelfCtrl*, not a pointer to a derived class.
  auto* const* slotPtr = std::any_cast<SlotShelfCtrl*>(&data);
  if (!slotPtr || !*slotPtr || !Basket()) return;
  SlotShelfCtrl* slot = *slotPtr;
  const int total = SumOfPrices(Basket()->Items());
  const int price = slot->GetPriceSlot();
  UIManager* ui = UIManager::Instance();
  // The basket is still unpaid, so its total counts against the coins too. With 100 coins and 70
  // in the basket, a price of 30 passes (100 < 100 is false) and 31 is refused.
  if (UserData::Instance().GetCoin() < total + price) {
    if (ui)
      if (auto* popup = ui->NotEnoughMoney()) popup->ShowPopup(nullptr);
    return;
  }
  engine::Ref<SupermarketPanel> self(this);
  engine::Ref<SlotShelfCtrl> from(slot);
  // The view is refreshed in the callback, not after the call, so it follows the basket's own
  // timing. Screen and slot are held as Refs and tested when it runs.
  const bool taken = Basket()->PutInItem(slot, [self, from] {
    if (!self) return;
    if (from && from->Item()) Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnSpmkPickItem, from->Item());
    if (UIManager* u = UIManager::Instance())
      if (auto* notices = u->Get<MissionNotifyCtrl>()) notices->ShowMissionComplete();
    self->RefreshView();
  });
  if (!taken && ui)
    if (NotifyCtrl* toast = ui->Notify()) toast->Show(engine::Localization::Localize(CartFullKey));
}

void SupermarketPanel::OnTakeOut(const std::any&) { RefreshView(); }

void SupermarketPanel::RefreshView() {
  BasketCtrl* basket = Basket();
  if (!basket) return;
  // With the default _requireAmount of 3, two picks leave Done off and the third turns it on;
  // taking one out turns it off again.
  if (_doneBtn) _doneBtn->SetInteractable(basket->PickNum() >= _requireAmount);
  const std::vector<SupermarketItemSO*> items = basket->Items();
  if (_goodsNumTxt) _goodsNumTxt->SetText(fmt::format("{0}/{1}", items.size(), basket->MaxSlot()));

  const int newTotal = SumOfPrices(items);
  if (_totalTxt) {
    engine::Transform& t = _totalTxt->transform();
    // The label swells to 1.1 and returns to 1.0, each in half of _timeIncrPrice, so the pulse
    // ends together with the count-up below.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, 1.1f, _timeIncrPrice / 2))
        .Append(engine::Tweens::Scale(t, 1.0f, _timeIncrPrice / 2))
        .SetTarget(&_totalTxt->gameObject());
    engine::Ref<engine::Text> text = _totalTxt;
    engine::Tweens::Value(static_cast<float>(_curTotalPrice), static_cast<float>(newTotal), _timeIncrPrice,
                          [text](float value) {
                            // The cast drops the fraction: counting from 20 to 50, a value of 34.9
                            // shows as 34.
                            if (text) text->SetText(std::to_string(static_cast<int>(value)));
                          })
        .SetTarget(&_totalTxt->gameObject());
  }
  // Stored after the tween has received the old total as its start; set earlier, the count-up
  // would run from the new total to itself.
  _curTotalPrice = newTotal;
}

// The minimum count is not checked again here; it rests on the button state set by RefreshView.
void SupermarketPanel::OnPressDoneBtn() {
  if (!Basket()) return;
  if (UIManager* ui = UIManager::Instance()) ui->ShowPayPanel(Basket()->Items());
}

void SupermarketPanel::OnPressXBtn() {
  UIManager* ui = UIManager::Instance();
  AskPopup* ask = ui ? ui->AskPopup() : nullptr;
  if (!ask) return;
  // The answer handler captures nothing from the screen, so it does not depend on the screen still
  // existing. Any answer but yes leaves the shopping as it is.
  ask->ShowPopup(std::nullopt, [](bool yes) {
    if (!yes) return;
    if (UIManager* u = UIManager::Instance()) u->SupermarketToHome();
    const int level = AdsManager::LEVEL();
    using Zelmar::ZelmarAnalytics::LevelStatus;
    // Leaving counts as a failed replay if the stored last passed level equals the current one,
    // else as a plain fail. A missing key reads as -1.
    const LevelStatus status =
        engine::Preferences::GetInt(LastPassKey, -1) == level ? LevelStatus::ReplayFail : LevelStatus::Fail;
    const float elapsed = GameTimer::Instance() ? GameTimer::Instance()->ElapsedTime : 0.0f;
    // Elapsed time is logged in whole units, rounded down: 37.8 becomes 37. Without a timer it is
    // 0.
    if (ZelmarLog* log = ZelmarLog::Instance()) log->ZLevelLog(level, "normal", status, std::floor(elapsed), 0);
  });
}
