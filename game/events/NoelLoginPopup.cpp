/*
 * Keeps the number of claimed days and the last claim date in preferences and derives the
 * calendar's view from them. Awake loads both before Init paints the slots, the mark and the claim
 * button, and ShowPopup repaints an unfinished calendar. The count doubles as the index of the
 * next slot and reward. A claim saves both values before it updates the view and pays the skin or
 * coins.
 */
#include "game/events/NoelLoginPopup.h"

#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "game/core/LocalDateText.h"
#include "game/core/TypeItemDecor.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

void NoelLoginPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_slots", _slots);
  v.Field("_rewards", _rewards);
  v.Field("_markObj", _markObj);
  v.Field("_specialMarkObj", _specialMarkObj);
  v.Field("_claimBtn", _claimBtn);
  v.Field("_coinBarCtrl", _coinBarCtrl);
  v.Field("_coinBarHome", _coinBarHome);
  v.Field("_dailyBarHome", _dailyBarHome);
  v.Field("LocalizationKey", LocalizationKey);
}

// Reads the stored count, not _currentClaimed, so the answer is right even before LoadData has
// run.
bool NoelLoginPopup::IsComplete() const {
  return engine::Preferences::GetInt(NOEL_DAY_CLAIMED, 0) >= static_cast<int>(_slots.size());
}

bool NoelLoginPopup::LoadData() {
  _isLoaded = true;
  _currentClaimed = engine::Preferences::GetInt(NOEL_DAY_CLAIMED, 0);
  const std::string text = engine::Preferences::GetString(NOEL_LAST_CLAIMED_DATA, "");
  // Missing or unreadable text becomes MinValue, which never equals today, so the day can still be
  // claimed.
  _lastLoginDate = LocalDateText::Read(text).value_or(engine::DateTime::MinValue());
  if (!text.empty() && _lastLoginDate == engine::DateTime::MinValue())
    engine::Log::Error("NoelLoginPopup: the last claim date '{}' is unreadable; today counts as unclaimed", text);
  return true;
}

void NoelLoginPopup::SaveLoginData() {
  engine::Preferences::SetInt(NOEL_DAY_CLAIMED, _currentClaimed);
  engine::Preferences::SetString(NOEL_LAST_CLAIMED_DATA, LocalDateText::Write(_lastLoginDate));
  engine::Preferences::Save();
}

bool NoelLoginPopup::IsClaimed() {
  if (!_isLoaded) LoadData();
  return _lastLoginDate.Date() == engine::DateTime::Today();
}

// Unlike IsClaimed, this does not trigger a load: it is false until the data has been loaded.
bool NoelLoginPopup::CanClaimReward() { return _isLoaded && !IsClaimed(); }

// For "noel-12" the dash is at 4 and the rest, "12", gives 12. Only the first dash splits the
// text, so "a-b-3" leaves "b-3", which is no integer, and yields none.
std::optional<int> NoelLoginPopup::SkinId(const std::string& reward) {
  const size_t dash = reward.find('-');
  int id = 0;
  if (dash == std::string::npos || !Qo::Utils::TryParseInt(std::string_view(reward).substr(dash + 1), id))
    return std::nullopt;
  return id;
}

void NoelLoginPopup::Awake() {
  Popup::Awake();
  if (_rewards.size() < _slots.size())
    engine::Log::Error("NoelLoginPopup on '{}': {} days but {} rewards", path(), _slots.size(), _rewards.size());
  if (!_isLoaded) LoadData();
  // A finished calendar stops here: its button is not bound and _isInit stays false, which also
  // keeps ShowPopup from repainting it.
  if (IsComplete()) return;
  if (!Init()) engine::Log::Warning("Init Noel Login Failed!");
  engine::BindClick(_claimBtn, this, &NoelLoginPopup::OnPressClaimBtn);
}

void NoelLoginPopup::Start() {
  engine::Ref<NoelLoginPopup> self(this);
  engine::Localization::LanguageChanged().Add(this, [self] {
    if (self) self->Localize();
  });
  Localize();
}

// Safe to repeat, since it rebuilds the view from the current count and date. With 7 slots and 3
// claimed, slots 0 to 2 are set claimed and the mark moves under slot 3, the fourth day. With 6
// claimed, 7 == 6 + 1 holds, so the special mark replaces the ordinary one.
bool NoelLoginPopup::Init() {
  _isInit = true;
  for (size_t i = 0; i < _slots.size(); ++i) {
    if (!_slots[i]) continue;
    _slots[i]->SetReward(i < _rewards.size() ? _rewards[i] : std::string());
    if (static_cast<int>(i) < _currentClaimed) _slots[i]->SetClaimed();
  }
  const bool claimable = !IsClaimed() && _currentClaimed < static_cast<int>(_slots.size());
  const bool lastNext = static_cast<int>(_slots.size()) == _currentClaimed + 1;
  if (lastNext) {
    if (_markObj) _markObj->gameObject().SetActive(false);
    if (_specialMarkObj) _specialMarkObj->gameObject().SetActive(claimable);
  } else if (_markObj && _currentClaimed < static_cast<int>(_slots.size()) && _slots[_currentClaimed]) {
    _markObj->transform().SetParent(&_slots[_currentClaimed]->transform(), false);
    _markObj->UpdateTransform();
  }
  if (_claimBtn) _claimBtn->SetInteractable(claimable);
  // Skipped for the last day, where the ordinary mark was hidden above and must not come back.
  if (_markObj && !lastNext) _markObj->gameObject().SetActive(claimable);
  return true;
}

void NoelLoginPopup::ShowPopup(std::function<void()> callbackOnComplete) {
  engine::Ref<NoelLoginPopup> self(this);
  // Init runs both when the base call returns and in its completion callback, so the claim state
  // is refreshed at both points. The caller's callback runs even if the popup is gone by then.
  Popup::ShowPopup([self, cb = std::move(callbackOnComplete)] {
    if (self && self->_isInit && !self->IsComplete()) self->Init();
    if (cb) cb();
  });
  if (_isInit && !IsComplete()) Init();
}

void NoelLoginPopup::Localize() {
  const std::string word = LocalizationKey.empty() ? "Day" : engine::Localization::Localize(LocalizationKey);
  // A null slot is skipped but still uses up its number, so the labels stay in step with the
  // reward indexes.
  for (size_t i = 0; i < _slots.size(); ++i) {
    if (!_slots[i]) continue;
    if (engine::GameObject* day = _slots[i]->gameObject().FindChild("DayTxt"))
      if (auto* text = day->GetComponent<engine::Text>()) text->SetText(word + " " + std::to_string(i + 1));
  }
}

void NoelLoginPopup::OnPressClaimBtn() {
  if (!_isLoaded || IsClaimed()) return;
  // Keeps the index of the day being claimed, because the count moves on before the payout. With n
  // = 2 the saved count becomes 3, while slot 2 and reward 2 are still the ones used.
  const int n = _currentClaimed;
  if (n >= static_cast<int>(_slots.size())) return;
  _currentClaimed = n + 1;
  _lastLoginDate = engine::DateTime::Today();
  // Saved ahead of the payout, so a second press on the same day is turned away by IsClaimed.
  SaveLoginData();
  if (_slots[n]) _slots[n]->SetClaimed();
  if (_claimBtn) _claimBtn->SetInteractable(false);
  if (_markObj) _markObj->gameObject().SetActive(false);
  if (_specialMarkObj) _specialMarkObj->gameObject().SetActive(false);

  const std::string reward = n < static_cast<int>(_rewards.size()) ? _rewards[n] : std::string();
  UIManager* ui = UIManager::Instance();
  int coins = 0;
  // A plain integer such as "250" is coins; only text that does not parse is tried as a skin.
  if (!Qo::Utils::TryParseInt(reward, coins)) {
    const std::optional<int> skin = SkinId(reward);
    if (!skin) {
      engine::Log::Error("NoelLoginPopup: the day {} reward '{}' is neither coins nor '<prefix>-<skin id>'", n + 1,
                         reward);
      return;
    }
    ItemDecorManager::UnlockItem(TypeItemDecor::skin, *skin);
    // The dialog reads a skin as "skin<id>", not the reward's own text.
    if (ClaimRewardPopup* dialog = ui ? ui->ClaimReward() : nullptr) dialog->ShowPanel("skin" + std::to_string(*skin));
    return;
  }
  // The balance is credited first and does not wait for the bars or the coin flight, which only
  // display it.
  UserData::Instance().AddCoin(coins);
  CoinBarCtrl* home = _coinBarHome ? _coinBarHome.Get() : (ui && ui->Home() ? ui->Home()->CoinBar() : nullptr);
  if (home) home->AddCoin(coins, 0);
  if (_dailyBarHome) _dailyBarHome->AddCoin(coins, 0);
  ClaimCoinCtrl* flight = ui ? ui->CoinAnim() : nullptr;
  engine::Ref<CoinBarCtrl> bar = _coinBarCtrl;
  // Holds the bar by Ref and checks it on landing, since the flight may end after the bar is gone.
  auto landed = [bar, coins] {
    if (bar) bar->AddCoin(coins, 0.7f);
  };
  // Without a flight, a target icon or a starting slot there is nothing to animate, so the bar is
  // updated directly.
  if (!flight || !_coinBarCtrl || !_coinBarCtrl->CoinIcon() || !_slots[n]) {
    landed();
    return;
  }
  flight->PlayAnim(_slots[n]->transform().position(), _coinBarCtrl->CoinIcon()->transform().position(), coins, false,
                   false, landed, nullptr);
}
