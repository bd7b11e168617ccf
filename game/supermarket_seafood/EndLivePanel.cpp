/*
 * Closes a supermarket run and pays its reward. Enabling the panel announces the end, sends the
 * run's logs and moves the counters on; ShowPanel then stores the reward, which is 0 until that
 * call. Either button takes the canvas centre, credits the coins to UserData and only then starts
 * the coin flight, whose end leads out of the screen. The log names, the placements and the exit
 * come from the virtual PayOut, so a subclass can change them and keep the pay-out steps.
 */
#include "game/supermarket_seafood/EndLivePanel.h"

#include <any>
#include <map>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTimer.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/cooking_live/LevelUpPanel.h"
#include "game/core/DataCache.h"
#include "game/core/DirectMode.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/DefineValue.h"
#include "game/ui/UIManager.h"

namespace {
// The fraction is dropped, so 83.9 becomes 83; without a timer the play time is 0.
int PlayTime() {
  GameTimer* timer = GameTimer::Instance();
  return timer ? static_cast<int>(timer->ElapsedTime) : 0;
}
using Flow = Zelmar::ZelmarAnalytics::FlowType;
}  // namespace

void EndLivePanel::Fields(engine::FieldVisitor& v) {
  v.Field("_claimBtn", _claimBtn);
  v.Field("_noThankBtn", _noThankBtn);
  v.Field("_coinTxt", _coinTxt);
  v.Field("_coinBonusTxt", _coinBonusTxt);
  v.Field("_viewerTxt", _viewerTxt);
  v.Field("_randBonus", _randBonus);
  v.Field("_screenshoot", _screenshoot);
  v.Field("_coinBarCtrl", _coinBarCtrl);
  v.Field("_bottom", _bottom);
  v.Field("_alphaTweenAnim", _alphaTweenAnim);
  v.Field("_screenshotArea", _screenshotArea);
  v.Field("_ScreenshotLive", m_ScreenshotLive);
}

void EndLivePanel::Awake() {
  engine::BindClick(_claimBtn, this, &EndLivePanel::OnPressClaimBtn);
  engine::BindClick(_noThankBtn, this, &EndLivePanel::OnPressNoThanksBtn);
}

void EndLivePanel::ShowIntro(std::function<void()> onCompleted) {
  gameObject().SetActive(true);
  // With no fade assigned the delay is 0, and the callback is still scheduled.
  const float duration = _alphaTweenAnim ? _alphaTweenAnim->Duration() : 0.0f;
  engine::Tweens::DelayedCall(
      duration,
      [cb = std::move(onCompleted)] {
        if (cb) cb();
      },
      &gameObject());
}

void EndLivePanel::ShowOuttro(std::function<void()>) {}

void EndLivePanel::Setup(const std::vector<SupermarketItemSO*>& items) {
  if (m_ScreenshotLive) m_ScreenshotLive->SetupForLiveSupermarket(items);
}

// This runs at every enable, so switching the panel off and on again logs another run end and
// advances the counters once more. The photo card stays hidden until ShowPanel turns it on.
void EndLivePanel::OnEnable() {
  if (_screenshoot) _screenshoot->gameObject().SetActive(false);
  Qo::Observer::Instance().Notify(ObserverTopic::OnSpmkEndLive);
  LogRunEnd("supermarket");
}

void EndLivePanel::LogRunEnd(const char* mode) {
  // Read once, before the timer is stopped below, so that all the logs of this run carry the same
  // time.
  const int playTime = PlayTime();
  FirebaseTrackingEvent::LogLevelComplete(playTime);
  const int level = AdsManager::LEVEL();  // after the level-complete call, which may advance it
  ZelmarLog* zelmar = ZelmarLog::Instance();
  if (zelmar) zelmar->ZSessionLog(mode, playTime, level);
  FirebaseTrackingEvent::LogLevelFail(DataCache::CountFailLevel());
  // Cleared only after it has been logged, so the next count starts from zero.
  DataCache::CountFailLevel() = 0;
  // Must be read before the level is stored below, or each pass would look like a replay. At level
  // 7, a stored 7 gives ReplayPass, while a stored 6, or the -1 used when nothing is stored, gives
  // Pass.
  const bool replay = engine::Preferences::GetInt(LAST_PASS_SPMK, -1) == level;
  if (zelmar)
    zelmar->ZLevelLog(level, "normal", replay ? ZelmarLog::LevelStatus::ReplayPass : ZelmarLog::LevelStatus::Pass,
                      playTime, 0);
  engine::Preferences::SetInt(LAST_PASS_SPMK, level);
  engine::Preferences::Save();
  GameTrackingEvent::LogModeComplete(mode, GameTrackingEvent::SPMK_LEVEL(), playTime);
  GameTrackingEvent::LogModeFail(mode, GameTrackingEvent::SPMK_LEVEL(), GameTrackingEvent::CountFailSpmk());
  GameTrackingEvent::CountFailSpmk() = 0;
  // Advanced after both mode events, so they carry the number of the run just finished: 4 is
  // logged, then 5 is set.
  GameTrackingEvent::SetSPMK_LEVEL(GameTrackingEvent::SPMK_LEVEL() + 1);
  if (GameTimer* timer = GameTimer::Instance()) timer->StopTimer();
  if (_randBonus) _randBonus->RunPoint();
}

// The comma in the pattern only marks grouping, and the culture prints it as a dot: 950 gives
// "+950" and 1234567 gives "+1.234.567", each followed by the localized word.
std::string EndLivePanel::FollowersText(int viewer) {
  static const engine::Culture vietnamese = engine::Culture::WithSymbols("vi-VN", ",", ".");  // no ICU opened
  return "+" + engine::NumberFormat::Format(viewer, "#,##0", vietnamese) + " " +
         engine::Localization::Localize("L.followers");
}

void EndLivePanel::ShowPanel(engine::Texture2D*, engine::Vector2, int coin, int viewer) {
  if (DataCache::IsLevelUp()) {
    if (UIManager* ui = UIManager::Instance())
      if (::LevelUpPanel* levelUp = ui->LevelUpPanel()) levelUp->ShowPopup(nullptr);
    // Cleared once handled, so a later ShowPanel does not open the popup again for the same
    // level-up.
    DataCache::IsLevelUp() = false;
  }
  // Kept without the bonus: Update multiplies it for display, Claim multiplies it for payment, and
  // No thanks pays it as it is.
  _coinReward = coin;
  if (_coinTxt) _coinTxt->SetText(std::to_string(coin));
  if (_viewerTxt) _viewerTxt->SetText(FollowersText(viewer));
  if (_screenshoot) _screenshoot->gameObject().SetActive(true);
  if (_bottom) _bottom->gameObject().SetActive(true);
}

// Recomputed each frame so the text follows the bar while it runs: a reward of 100 at a bonus of
// 1.5 shows 150.
void EndLivePanel::Update() {
  if (!_coinBonusTxt || !_randBonus) return;
  _coinBonusTxt->SetText(
      engine::NumberFormat::ToString(_randBonus->GetCurrentBonus() * static_cast<float>(_coinReward)));
}

void EndLivePanel::PublishComplete() {
  std::map<std::string, std::string> data{{"mode", std::string(engine::EnumToName(DirectMode::Supermarket))}};
  // A receiver has to any_cast to exactly this map type, so changing the type here means changing
  // the receivers too.
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnLivestreamComplete, std::any(data));
}

// A canvas of 1080 by 1920 gives (540, 960, 0). Without a UI manager the previous centre stays.
void EndLivePanel::TakeCenter() {
  if (UIManager* ui = UIManager::Instance()) {
    const engine::Vector2 size = ui->CanvasSize();
    _center = {size.x / 2, size.y / 2, 0};
  }
}

namespace {
void SupermarketHome() {
  if (UIManager* ui = UIManager::Instance()) ui->SupermarketToHome();
}
}  // namespace

// The names are raw pointers that the pay-out callbacks keep after this returns, so an override
// must supply strings that live on, such as literals.
EndLivePanel::PayOutNames EndLivePanel::PayOut() const {
  return {.rewardFor = kRewardFor,
          .noThanksPlacement = kNoThanksPlacement,
          .itemType = "spmk",
          .claimItem = "spmkx2",
          .noThanksItem = "spmk",
          .claimEarning = "live-spmk-x2",
          .noThanksEarning = "live-spmk",
          .publishesComplete = true,
          .leadOn = SupermarketHome};
}

void EndLivePanel::OnPressClaimBtn() {
  TakeCenter();
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  const PayOutNames pay = PayOut();
  engine::Ref<EndLivePanel> self(this);
  // Nothing is paid at the press itself: the whole pay-out sits in the callback given to the
  // video, and without an ads manager the press ends above with the screen unchanged.
  ads->ShowVideo(
      [self, pay] {
        if (!self) return;
        if (pay.publishesComplete) PublishComplete();
        float multiplier = 1.0f;
        if (self->_randBonus) {
          // The bar is stopped before it is read, so the bonus paid is the one it stopped on. With
          // no bar the multiplier stays 1.
          self->_randBonus->StopPoint();
          multiplier = self->_randBonus->GetCurrentBonus();
        }
        // The cast cuts the fraction off: 75 coins at 2.5 make 187.5 and pay 187.
        const int coins = static_cast<int>(multiplier * static_cast<float>(self->_coinReward));
        UserData::Instance().AddCoin(coins);
        if (ZelmarLog* zelmar = ZelmarLog::Instance())
          zelmar->ZResourceLog(Flow::Source, pay.itemType, "coin", pay.claimItem, coins, AdsManager::LEVEL());
        FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, coins, pay.claimEarning);
        self->FlyCoins(coins, nullptr, pay.leadOn);
      },
      pay.rewardFor);
}

void EndLivePanel::OnPressNoThanksBtn() {
  TakeCenter();
  const PayOutNames pay = PayOut();
  if (pay.publishesComplete) PublishComplete();
  if (_randBonus) _randBonus->StopPoint();
  const int coins = _coinReward;
  UserData::Instance().AddCoin(coins);
  if (ZelmarLog* zelmar = ZelmarLog::Instance())
    zelmar->ZResourceLog(Flow::Source, pay.itemType, "coin", pay.noThanksItem, coins, AdsManager::LEVEL());
  // Comes after the credit, so the coins do not depend on the ad; with no ads manager only the
  // interstitial is left out.
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInter(pay.noThanksPlacement);
  // Here the earned-currency event waits for the first landing, whereas Claim logs it before the
  // flight.
  FlyCoins(
      coins,
      [coins, earning = pay.noThanksEarning] {
        FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, coins, earning);
      },
      pay.leadOn);
}

void EndLivePanel::FlyCoins(int coins, std::function<void()> onFirstLanding, std::function<void()> onAllLanded) {
  engine::Ref<EndLivePanel> self(this);
  // The panel may be gone when the coins land, so the display is updated only if it still exists;
  // the caller's own callback runs either way.
  auto landed = [self, coins, first = std::move(onFirstLanding)] {
    if (self && self->_coinBarCtrl) self->_coinBarCtrl->AddCoin(coins, 0.7f);
    if (first) first();
  };
  // Wraps the callback so that an empty one can be passed on and called without harm.
  auto done = [all = std::move(onAllLanded)] {
    if (all) all();
  };
  UIManager* ui = UIManager::Instance();
  ClaimCoinCtrl* flight = ui ? ui->CoinAnim() : nullptr;
  if (!flight) {  // nothing to fly: the coins land at once
    landed();
    done();
    return;
  }
  // Without a coin display or its icon the target stays the centre, so the flight starts and ends
  // at the same point.
  engine::Vector3 target = _center;
  if (_coinBarCtrl && _coinBarCtrl->CoinIcon()) target = _coinBarCtrl->CoinIcon()->transform().position();
  flight->PlayAnim(_center, target, coins, true, true, landed, done);
}
