/*
 * Runs the gacha from button press to prize display. A press leads through StartSpin to the Spin
 * routine, which raises the saved pull count, draws the prize, credits it and only then plays the
 * moving light. OnRandComplete ends the spin, advances _countSpin, which selects the visible
 * buttons, and shows the prize. _spinning blocks further presses meanwhile, and OnDisable restores
 * the state when the panel closes in mid-spin.
 */
#include "game/events/XMasGachaPanel.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/AudioManager.h"
#include "game/core/RandomUtils.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/ui/AskPopup.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/DefineValue.h"
#include "game/ui/UIManager.h"

namespace {
constexpr int kMaxDraws = 1000;  // a table of owned items only cannot hold the draw forever
void BackHome() {
  if (UIManager* ui = UIManager::Instance()) ui->BackHome();
}
}  // namespace

void XMasGachaPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_giftBoxs", _giftBoxs);
  v.Field("_spinBtn", _spinBtn);
  v.Field("_noThanksBtn", _noThanksBtn);
  v.Field("_xBtn", _xBtn);
  v.Field("_homeBtn", _homeBtn);
  v.Field("_adsIcon", _adsIcon);
  v.Field("_coinBar", _coinBar);
  v.Field("_sound", _sound);
  v.Field("_bgm", _bgm);
  v.Field("_delayMiliseconds", _delayMiliseconds);
  v.Field("_timeEf", _timeEf);
  v.Field("_scaleTo", _scaleTo);
  v.Field("_speedFactor", _speedFactor);
  v.Field("_timeRand", _timeRand);
  v.Field("_so", _so);
  v.Field("_maxPityCount", _maxPityCount);
}

int XMasGachaPanel::PullCount() { return engine::Preferences::GetInt(PITY_COUNT_KEY, 0); }

void XMasGachaPanel::SetPullCount(int count) {
  engine::Preferences::SetInt(PITY_COUNT_KEY, count);
  engine::Preferences::Save();
}

std::string XMasGachaPanel::NormalizeItemId(const std::string& reward) {
  std::string id = reward;
  // "red-hat-2" becomes "redhat2". An id without "-" comes back unchanged.
  id.erase(std::remove(id.begin(), id.end(), '-'), id.end());
  return id;
}

bool XMasGachaPanel::IsCoinReward(const std::string& reward, int& coins) {
  // An entry that parses as an integer is a coin prize of that amount; anything else is an item
  // id. The fallback "0" therefore counts as a coin prize worth nothing.
  return Qo::Utils::TryParseInt(reward, coins);
}

void XMasGachaPanel::Awake() {
  // GetTargetIndex sends the top tier to the last index, which after this reversal is the box
  // listed first in the scene data.
  std::reverse(_giftBoxs.begin(), _giftBoxs.end());
  engine::BindClick(_spinBtn, this, &XMasGachaPanel::OnPressSpinBtn);
  engine::BindClick(_xBtn, this, &XMasGachaPanel::OnPressXBtn);
  engine::BindClick(_homeBtn, this, &XMasGachaPanel::OnPressHomeBtn);
  engine::BindClick(_noThanksBtn, this, &XMasGachaPanel::OnPressNoThanksBtn);
  if (!_so) engine::Log::Error("XMasGachaPanel on '{}' has no prize table", path());
  if (_giftBoxs.empty()) engine::Log::Error("XMasGachaPanel on '{}' has no gift boxes", path());
}

void XMasGachaPanel::OnEnable() {
  // Starting again from zero is what gives every visit its free spin.
  _countSpin = 0;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBMG(_bgm);
  ActiveBtnByCountSpine(0);
  LockAllBoxes();
}

void XMasGachaPanel::OnDisable() {
  // A spin cut short here does not reach OnRandComplete, so its clean-up is done here too;
  // otherwise _spinning would block every press on the next visit and both buttons would stay
  // disabled. The prize itself was credited before the light began to move.
  _slowDown.Kill();
  _spinning = false;
  if (_xBtn) _xBtn->SetInteractable(true);
  if (_spinBtn) _spinBtn->SetInteractable(true);
}

void XMasGachaPanel::ActiveBtnByCountSpine(int count) {
  auto show = [](auto& ref, bool on) {
    if (ref) ref->gameObject().SetActive(on);
  };
  if (count == 0) {
    show(_spinBtn, true);
    if (_adsIcon) _adsIcon->SetActive(false);
    show(_noThanksBtn, false);
    show(_homeBtn, false);
  } else if (count == 1) {
    // The spin button is left as the zero case set it: still shown, now with the video icon.
    if (_adsIcon) _adsIcon->SetActive(true);
    show(_noThanksBtn, true);
    show(_homeBtn, false);
  } else {
    show(_spinBtn, false);
    if (_adsIcon) _adsIcon->SetActive(false);
    show(_noThanksBtn, false);
    show(_homeBtn, true);
  }
}

void XMasGachaPanel::OnPressSpinBtn() {
  if (_spinning) return;
  if (_countSpin == 0) {
    StartSpin();
  } else if (_countSpin == 1) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The video ends later, so the callback checks everything again: the panel may be gone, a spin
    // may be running, or the second spin may already be used.
    engine::Ref<XMasGachaPanel> self(this);
    ads->ShowVideo(
        [self] {
          if (self && !self->_spinning && self->_countSpin == 1) self->StartSpin();
        },
        kVideoPlacement);
  }
}

void XMasGachaPanel::OnPressXBtn() {
  if (_spinning) return;
  UIManager* ui = UIManager::Instance();
  ::AskPopup* ask = ui ? ui->AskPopup() : nullptr;
  if (!ask) {
    engine::Log::Error("XMasGachaPanel on '{}': no ask dialog to confirm leaving", path());
    return;
  }
  ask->ShowPopup(std::nullopt, [](bool yes) {
    if (yes) BackHome();
  });
}

void XMasGachaPanel::OnPressHomeBtn() { BackHome(); }

void XMasGachaPanel::OnPressNoThanksBtn() { BackHome(); }

void XMasGachaPanel::StartSpin() {
  // Set before the routine starts, so a second press cannot begin another spin.
  _spinning = true;
  StartCoroutine(Spin(this));
}

std::string XMasGachaPanel::GetRandomReward() {
  if (!_so || _so->Rewards.empty()) {
    engine::Log::Error("XMasGachaPanel: no prize table; the spin gives nothing");
    return "0";
  }
  UserData& user = UserData::Instance();
  // Spin raises the count before this test. With a maximum of 50 and a stored count of 49, this
  // spin sees 50, resets to 0 and takes the guaranteed branch. Coin entries in the top tier are
  // skipped; if every item there is owned, the normal draw below follows with the count already
  // reset.
  if (PullCount() >= _maxPityCount) {  // also after a lowered maximum
    SetPullCount(0);
    for (const std::string& entry : _so->TopTier()) {
      int coins = 0;
      if (IsCoinReward(entry, coins)) continue;
      const std::string id = NormalizeItemId(entry);
      if (!user.IsOwnedItem(id)) return id;
    }
  }
  std::vector<float> weights;
  for (const RewardRate& tier : _so->Rewards) weights.push_back(tier.Rate);
  // An owned item or an empty tier uses up one draw and the tier is chosen afresh, so the chance
  // of an exhausted tier passes to the others. Coins are accepted at once.
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const int tier = RandomUtils::SelectProbabilityIndex(weights);
    // A negative index means that no tier could be selected, so drawing again is pointless and the
    // fallback at the end applies.
    if (tier < 0) break;
    const std::vector<std::string>& entries = _so->Rewards[static_cast<size_t>(tier)].Rewards;
    if (entries.empty()) continue;
    const std::string& entry = entries[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))];
    int coins = 0;
    if (IsCoinReward(entry, coins)) return entry;
    const std::string id = NormalizeItemId(entry);
    if (!user.IsOwnedItem(id)) return id;
  }
  engine::Log::Error("XMasGachaPanel: the prize table gave no coin and no unowned item; the spin gives nothing");
  return "0";
}

int XMasGachaPanel::GetTargetIndex(const std::string& reward) const {
  const int n = static_cast<int>(_giftBoxs.size());
  if (n <= 1) return 0;
  if (_so) {
    // Both sides are normalized because GetRandomReward returns item ids already stripped of "-",
    // while the table keeps them as written.
    const std::string id = NormalizeItemId(reward);
    for (const std::string& entry : _so->TopTier())
      if (NormalizeItemId(entry) == id) return n - 1;
  }
  // The upper bound is exclusive: with 6 boxes, other prizes land on 0 to 4 and box 5 stays
  // reserved for the top tier.
  return engine::Random::Range(0, n - 1);
}

void XMasGachaPanel::AddRewardToUserData(const std::string& reward) {
  int coins = 0;
  if (IsCoinReward(reward, coins)) {
    UserData::Instance().AddCoin(coins);
    if (ZelmarLog* zelmar = ZelmarLog::Instance())
      zelmar->ZResourceLog(ZelmarLog::FlowType::Source, "noel-gacha", "coin", "noel-gacha-coin", coins,
                           AdsManager::LEVEL());
    FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, coins, "noel-gacha");
    return;
  }
  UserData::Instance().AddItem(NormalizeItemId(reward));
}

engine::Routine XMasGachaPanel::Spin(XMasGachaPanel* self) {
  if (self->_xBtn) self->_xBtn->SetInteractable(false);
  // Must come before the draw, since GetRandomReward compares the count including this spin.
  SetPullCount(PullCount() + 1);
  self->_reward = self->GetRandomReward();
  engine::Log::Info("Rand reward: {}", self->_reward);
  if (self->_spinBtn) self->_spinBtn->SetInteractable(false);
  self->_targetIndex = self->GetTargetIndex(self->_reward);
  // Credited before the light moves, so leaving or closing the panel during the animation does not
  // lose the prize.
  self->AddRewardToUserData(self->_reward);

  self->_stopRand = false;
  self->_litIndex = 0;
  self->_delay = self->_delayMiliseconds;
  self->LockAllBoxes();
  engine::Ref<XMasGachaPanel> ref(self);
  const float from = static_cast<float>(self->_delayMiliseconds);
  self->_slowDown.Kill();
  // The tween stretches the pause between hops: with the default values _delay grows from 150 to
  // 450 ms over 2 seconds. Its completion raises _stopRand, which ends the first loop below. The
  // Ref guards both callbacks against a destroyed panel.
  self->_slowDown = engine::Tweens::Value(from, self->_speedFactor * from, self->_timeRand,
                                          [ref](float value) {
                                            if (ref) ref->_delay = static_cast<int>(value);
                                          })
                        .OnComplete([ref] {
                          if (ref) ref->_stopRand = true;
                        })
                        .SetTarget(&self->gameObject());
  // Hop takes an index modulo the number of boxes, so an empty list must finish here.
  if (self->_giftBoxs.empty()) {
    self->OnRandComplete();
    co_return;
  }
  while (!self->_stopRand) {
    self->Hop();
    co_await engine::WaitForSecondsRealtime{static_cast<float>(self->_delay) / 1000.0f};
  }
  // Time is up, but the light may be elsewhere. It goes on at the last, slowest pace until it
  // reaches the target, which takes at most one hop fewer than there are boxes, as Hop visits the
  // indices in turn.
  while (self->_litIndex != self->_targetIndex) {
    self->Hop();
    co_await engine::WaitForSecondsRealtime{static_cast<float>(self->_delay) / 1000.0f};
  }
  self->OnRandComplete();
}

void XMasGachaPanel::Hop() {
  const int n = static_cast<int>(_giftBoxs.size());
  // Wraps around: with 6 boxes, the light goes from 5 to 0.
  const int j = (_litIndex + 1) % n;
  if (ImageUnlockable* box = _giftBoxs[static_cast<size_t>(j)].Get()) box->SetState(LockState::Unlock);
  if (ImageUnlockable* box = _giftBoxs[static_cast<size_t>(_litIndex)].Get()) box->SetState(LockState::Lock);
  HighlightBox(j);
  HideBox(_litIndex);
  _litIndex = j;
}

void XMasGachaPanel::HighlightBox(int index) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(_sound);
  if (ImageUnlockable* box = _giftBoxs[static_cast<size_t>(index)].Get())
    engine::Tweens::Scale(box->transform(), _scaleTo, _timeEf).SetTarget(&box->gameObject());
}

void XMasGachaPanel::HideBox(int index) {
  if (ImageUnlockable* box = _giftBoxs[static_cast<size_t>(index)].Get())
    engine::Tweens::Scale(box->transform(), 1.0f, _timeEf).SetTarget(&box->gameObject());
}

void XMasGachaPanel::LockAllBoxes() {
  for (auto& box : _giftBoxs)
    if (box) box->SetState(LockState::Lock);
}

void XMasGachaPanel::OnRandComplete() {
  _spinning = false;
  if (_xBtn) _xBtn->SetInteractable(true);
  if (_spinBtn) _spinBtn->SetInteractable(true);
  // The first finished spin makes this 1, which offers the video spin; the second makes it 2,
  // which leaves only the home button of the spin choices.
  _countSpin += 1;
  ActiveBtnByCountSpine(_countSpin);
  UIManager* ui = UIManager::Instance();
  int coins = 0;
  if (!IsCoinReward(_reward, coins)) {
    if (ClaimRewardPopup* dialog = ui ? ui->ClaimReward() : nullptr) dialog->ShowPanel(_reward);
    return;
  }
  engine::Ref<CoinBarCtrl> bar = _coinBar;
  // Only brings the coin bar up to date; AddRewardToUserData has already credited the coins. It
  // runs when the coin flight reports landing, or directly when no flight can be shown.
  auto landed = [bar, coins] {
    if (bar) bar->AddCoin(coins, 0.7f);
  };
  ClaimCoinCtrl* flight = ui ? ui->CoinAnim() : nullptr;
  if (!flight || !_coinBar || !_coinBar->CoinIcon()) {
    landed();
    return;
  }
  // The coins fly from the winning box, or from the panel's own position if that box is missing.
  engine::Vector3 from = transform().position();
  if (!_giftBoxs.empty() && _giftBoxs[static_cast<size_t>(_targetIndex)])
    from = _giftBoxs[static_cast<size_t>(_targetIndex)]->transform().position();
  flight->PlayAnim(from, _coinBar->CoinIcon()->transform().position(), coins, true, true, landed, nullptr);
}
