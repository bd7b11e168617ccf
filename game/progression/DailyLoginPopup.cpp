/*
 * Turns a press of the claim button into a paid and saved claim, then plays an animation for it.
 * LoadData caches the claim count and date, and Refresh derives the slots, marker and button from
 * them at creation, on showing and after the intro. GiveReward changes and stores that state
 * before PlayStamp starts, and ShowRewardStep presents the result once the stamp lands. A finished
 * calendar is detected through the stored count, in Awake or after hiding, and ends in
 * DestroyDailyLogin.
 */
#include "game/progression/DailyLoginPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/AudioManager.h"
#include "game/core/LevelUtils.h"
#include "game/core/LocalDateText.h"
#include "game/core/SpineUtils.h"
#include "game/core/UserData.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/DefineValue.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

void DailyLoginPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("LocalizationKey", LocalizationKey);
  v.Field("_levelRequire", _levelRequire);
  v.Field("_dailySlots", _dailySlots);
  v.Field("_dayRewards", _dayRewards);
  v.Field("_stamp", _stamp);
  v.Field("_stampOffset", _stampOffset);
  v.Field("_timeMove", _timeMove);
  v.Field("_timeDelay", _timeDelay);
  v.Field("_introEase", _introEase);
  v.Field("_outtroEase", _outtroEase);
  v.Field("_claimBtn", _claimBtn);
  v.Field("_point", _point);
  v.Field("_coinBarCtrl", _coinBarCtrl);
  v.Field("_coinBarHome", _coinBarHome);
  v.Field("_tickSound", _tickSound);
}

// Reads the store directly, so it needs no instance and no LoadData. A count of 6 still leaves the
// seventh slot open; 7 is complete.
bool DailyLoginPopup::IsComplete() { return engine::Preferences::GetInt(CURRENT_CLAIMED, 0) > kCompleteAfter; }

bool DailyLoginPopup::LoadData() {
  if (_isLoaded) return true;
  _currentClaimed = engine::Preferences::GetInt(CURRENT_CLAIMED, 0);
  const std::string text = engine::Preferences::GetString(LAST_CLAIMED_DATE, "");
  // A missing or unreadable date becomes MinValue, which cannot equal today, so IsClaimed answers
  // false.
  _lastLoginDate = LocalDateText::Read(text).value_or(engine::DateTime::MinValue());
  if (!text.empty() && _lastLoginDate == engine::DateTime::MinValue())
    engine::Log::Error("DailyLoginPopup: the last claim date '{}' is unreadable; today counts as unclaimed", text);
  _isLoaded = true;
  return true;
}

void DailyLoginPopup::SaveLoginData() {
  engine::Preferences::SetInt(CURRENT_CLAIMED, _currentClaimed);
  engine::Preferences::SetString(LAST_CLAIMED_DATE, LocalDateText::Write(_lastLoginDate));
  engine::Preferences::Save();
}

// Loads first because it can be asked before Awake has run. The dates are compared without their
// times, so a claim at 23:59 allows another at midnight.
bool DailyLoginPopup::IsClaimed() {
  LoadData();
  return _lastLoginDate.Date() == engine::DateTime::Today();
}

bool DailyLoginPopup::NeedAutoShow() const {
  // The key's presence alone decides, not its value; ShowPopup writes it, so one showing of any
  // kind ends the automatic ones.
  if (engine::Preferences::HasKey(FRIST_SHOW_DAILY_LOGIN)) return false;
  return LevelUtils::GetUserLevel() >= _levelRequire;
}

void DailyLoginPopup::Awake() {
  Popup::Awake();
  engine::Ref<DailyLoginPopup> self(this);
  // The count is read at the click, not when the listener is added, so the button claims whichever
  // slot is next by then.
  if (_claimBtn)
    _claimBtn->onClick.Add(this, [self] {
      if (self) self->GiveReward(self->_currentClaimed);
    });
  // A mismatch is logged and the popup carries on: Refresh stops at the shorter list, and a coin
  // day without an entry pays 0.
  if (_dailySlots.size() != kCompleteAfter + 1 || _dayRewards.size() != _dailySlots.size())
    engine::Log::Error("DailyLoginPopup on '{}': {} slots and {} day rewards; the calendar needs seven of each", path(),
                       _dailySlots.size(), _dayRewards.size());
  LoadData();
  if (IsComplete()) {
    DestroyDailyLogin();
    return;
  }
  Refresh();
}

void DailyLoginPopup::Start() {
  engine::Ref<DailyLoginPopup> self(this);
  engine::Localization::LanguageChanged().Add(this, [self] {
    if (self) self->Localize();
  });
  if (!_dailySlots.empty() && _dailySlots.back()) {
    if (auto* skin = _dailySlots.back()->GetComponentInChildren<engine::SkeletonGraphic>(true))
      SpineUtils::SetSkins(skin, {ItemDecorManager::GetNameSkinLoginReward()});
  }
  Localize();
}

void DailyLoginPopup::OnEnable() {
  // A stamp left visible is hidden here, except while its sequence is active, since the sequence
  // hides the stamp itself at its end.
  if (_stamp && !StampPlaying()) _stamp->gameObject().SetActive(false);
}

void DailyLoginPopup::Refresh() {
  for (std::size_t i = 0; i < _dayRewards.size() && i < _dailySlots.size(); ++i)
    if (_dailySlots[i]) _dailySlots[i]->Init(_dayRewards[i], static_cast<int>(i) + 1);
  for (int i = 0; i < _currentClaimed && i < static_cast<int>(_dailySlots.size()); ++i)
    if (_dailySlots[i]) _dailySlots[i]->SetClaimed();
  // The count is also the index of the next slot: with 3 claimed, the marker goes to index 3,
  // which is day 4. The size test keeps that index valid for the lookup below.
  const bool claimable = !IsClaimed() && _currentClaimed < static_cast<int>(_dailySlots.size());
  if (_claimBtn) _claimBtn->SetInteractable(claimable);
  if (_point) {
    _point->gameObject().SetActive(claimable);
    if (claimable && _dailySlots[_currentClaimed])
      _point->SetPosition(_dailySlots[_currentClaimed]->transform().position());
  }
  Localize();
}

void DailyLoginPopup::Localize() {
  // Without a key the English word is used; slot index 0 then reads "Day 1". A slot without a
  // DayTxt object or a Text on it is passed over.
  const std::string word = LocalizationKey.empty() ? "Day" : engine::Localization::Localize(LocalizationKey);
  for (std::size_t i = 0; i < _dailySlots.size(); ++i) {
    if (!_dailySlots[i]) continue;
    if (engine::GameObject* day = _dailySlots[i]->gameObject().FindChild("DayTxt"))
      if (auto* text = day->GetComponent<engine::Text>()) text->SetText(word + " " + std::to_string(i + 1));
  }
}

void DailyLoginPopup::ShowPopup(std::function<void()> onCompleted) {
  engine::Ref<DailyLoginPopup> self(this);
  // The intro locks every button and then unlocks them all: the claim is set again after it.
  Popup::ShowPopup([self, onCompleted = std::move(onCompleted)] {
    if (self) self->Refresh();
    if (onCompleted) onCompleted();
  });
  // Set when a completed calendar has already removed itself; such a popup is neither drawn again
  // nor marked as shown.
  if (destroyed_) return;
  Refresh();  // a day that began since the last showing is claimable now
  engine::Preferences::SetInt(FRIST_SHOW_DAILY_LOGIN, 1);
  engine::Preferences::Save();
}

void DailyLoginPopup::HidePopup(std::function<void()> callback) {
  engine::Ref<DailyLoginPopup> self(this);
  Popup::HidePopup([self, cb = std::move(callback)] {
    // Asks the store rather than self, so the answer holds even if the popup is gone by then.
    // GiveReward has already put the new count there, so hiding after the seventh claim ends up
    // here.
    if (IsComplete()) {
      if (self) self->DestroyDailyLogin();
      return;
    }
    if (cb) cb();
  });
}

void DailyLoginPopup::DestroyDailyLogin() {
  destroyed_ = true;
  engine::Destroy(&gameObject());
  UIManager* ui = UIManager::Instance();
  if (HomePanel* home = ui ? ui->Home() : nullptr) home->DestroyDailyMission();
}

void DailyLoginPopup::GiveReward(int day) {
  LoadData();
  // Only the next slot can be claimed, once a day. After slot 3 is claimed the count is 4, so a
  // second press asks for day 4 and is stopped by IsClaimed.
  if (day < 0 || day >= static_cast<int>(_dailySlots.size()) || day != _currentClaimed || IsClaimed()) return;
  if (_point) _point->gameObject().SetActive(false);
  if (_claimBtn) _claimBtn->SetInteractable(false);
  _currentClaimed += 1;
  _lastLoginDate = engine::DateTime::Today();
  // Written before the payment, so a store save made while paying already carries the claim;
  // SaveLoginData then sets the same values again and saves the store.
  engine::Preferences::SetInt(CURRENT_CLAIMED, _currentClaimed);
  engine::Preferences::SetString(LAST_CLAIMED_DATE, LocalDateText::Write(_lastLoginDate));
  PayReward(day);  // the profile is written here
  SaveLoginData();
  onClaimed.Invoke();
  PlayStamp(day);
}

void DailyLoginPopup::PayReward(int day) {
  // The last slot pays no coins: with seven slots, day 6 takes this branch and claims the skin
  // instead.
  if (day + 1 == static_cast<int>(_dailySlots.size())) {
    if (ItemDecorManager* catalogue = ItemDecorManager::Instance()) catalogue->ClaimSkinLoginReward();
    return;
  }
  const int coin = day < static_cast<int>(_dayRewards.size()) ? _dayRewards[day] : 0;
  UserData::Instance().AddCoin(coin);
  FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, coin, "daily-login");
  if (ZelmarLog* log = ZelmarLog::Instance())
    log->ZResourceLog(ZelmarLog::FlowType::Source, "daily-login", "coin", "daily-login", coin, AdsManager::LEVEL());
}

bool DailyLoginPopup::StampPlaying() const { return stampSequence_.IsActive(); }

void DailyLoginPopup::PlayStamp(int day) {
  DailyRewardSlot* slot = _dailySlots[day].Get();
  if (!_stamp || !slot) {
    // With nothing to animate, the reward is still presented, just without the delay.
    ShowRewardStep(day);
    return;
  }
  engine::Transform& stamp = _stamp->transform();
  const engine::Vector3 target = slot->transform().position();
  _stamp->gameObject().SetActive(true);
  stamp.SetPosition(target + _stampOffset);
  engine::Ref<DailyLoginPopup> self(this);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(engine::Tweens::Move(stamp, target, _timeMove).SetEase(_introEase));
  // With the default times the stamp lands after 0.3 s and the reward step runs then; it rests for
  // 0.4 s, leaves in 0.3 s and is hidden at about 1 s.
  sequence.AppendCallback([self, day] {
    if (self) self->ShowRewardStep(day);
  });
  sequence.AppendInterval(_timeDelay);
  sequence.Append(engine::Tweens::Move(stamp, target + _stampOffset, _timeMove).SetEase(_outtroEase));
  sequence.AppendCallback([self] {
    if (self && self->_stamp) self->_stamp->gameObject().SetActive(false);
  });
  sequence.SetTarget(&_stamp->gameObject());
  // Kept so that StampPlaying, and through it OnEnable, can tell whether the stamp is still in
  // use.
  stampSequence_ = sequence;
}

void DailyLoginPopup::ShowRewardStep(int day) {
  if (DailyRewardSlot* slot = _dailySlots[day].Get()) slot->SetClaimed();
  AudioManager* audio = AudioManager::Instance();
  if (audio) {
    if (audio->CheckOnVibration()) audio->PlayVibrate();
    audio->PlaySoundEffect(_tickSound);
  }
  UIManager* ui = UIManager::Instance();
  // The skin day opens the reward panel and leaves before the coin bars and flying coins, which
  // belong to the coin days.
  if (day + 1 == static_cast<int>(_dailySlots.size())) {
    if (ClaimRewardPopup* reward = ui ? ui->ClaimReward() : nullptr)
      reward->ShowPanel("skin" + std::to_string(ItemDecorManager::ID_SKIN_LOGIN_REWARD()));
    return;
  }
  const int coin = day < static_cast<int>(_dayRewards.size()) ? _dayRewards[day] : 0;
  // An assigned bar wins over the one found through the home panel. It gets the coins with a time
  // of 0, while the popup's own bar is updated by the callback handed to PlayAnim.
  CoinBarCtrl* home = _coinBarHome ? _coinBarHome.Get() : (ui && ui->Home() ? ui->Home()->CoinBar() : nullptr);
  if (home) home->AddCoin(coin, 0);
  ClaimCoinCtrl* coins = ui ? ui->CoinAnim() : nullptr;
  // Leaving here costs just the coin animation and the popup bar's update; PayReward has already
  // credited the coins.
  if (!coins || !_coinBarCtrl || !_coinBarCtrl->CoinIcon()) return;
  // The callback holds the bar itself, not the popup, so it can still update the bar if the popup
  // is gone.
  engine::Ref<CoinBarCtrl> bar = _coinBarCtrl;
  coins->PlayAnim(
      _dailySlots[day]->transform().position(), _coinBarCtrl->CoinIcon()->transform().position(), coin, false, false,
      [bar, coin] {
        if (bar) bar->AddCoin(coin, CoinBarCtrl::DEFAULT_TIME);
      },
      nullptr);
}
