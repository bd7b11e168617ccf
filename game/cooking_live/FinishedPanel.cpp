/*
 * Shows the result of a stream, pays the coins and leads back home. ShowPanel and ShowSeafoodPanel
 * prepare the photo card and meet in ShowResult, which fills in the texts and activates the panel;
 * OnEnable reports the finished level and starts the bonus bar. Both payouts credit UserData first
 * and then call FlyCoins, whose last step is StepEventAndHome, so the flight changes only what is
 * displayed, not what is owned.
 */
#include "game/cooking_live/FinishedPanel.h"

#include <any>
#include <cmath>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTimer.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/cooking_live/LevelUpPanel.h"
#include "game/core/AudioManager.h"
#include "game/core/DataByLevel.h"
#include "game/core/DataCache.h"
#include "game/core/LevelUtils.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/DefineValue.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIManager.h"

namespace {
int Level() { return AdsManager::LEVEL(); }
int ElapsedSeconds() {
  GameTimer* timer = GameTimer::Instance();
  return timer ? static_cast<int>(timer->ElapsedTime) : 0;
}
int Draw(const RangeValue& r) { return static_cast<int>(engine::Random::Range(r.MinVal, r.MaxVal)); }
}  // namespace

void FinishedPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_background", _background);
  v.Field("_claimBtn", _claimBtn);
  v.Field("_noThankBtn", _noThankBtn);
  v.Field("_coinTxt", _coinTxt);
  v.Field("_coinBonusTxt", _coinBonusTxt);
  v.Field("_heartTxt", _heartTxt);
  v.Field("_cmtTxt", _cmtTxt);
  v.Field("_randBonus", _randBonus);
  v.Field("_coinFlyTarget", _coinFlyTarget);
  v.Field("_coinBarCtrl", _coinBarCtrl);
  v.Field("_bottom", _bottom);
  v.Field("_sound", _sound);
  v.Field("_screenshotLive", _screenshotLive);
  v.Field("_delayShowIMG", _delayShowIMG);
}

void FinishedPanel::Awake() {
  if (UIManager* ui = UIManager::Instance()) {
    engine::Vector2 size = ui->CanvasSize();
    // The coins take off from the middle of the canvas: 1080 by 1920 gives (540, 960).
    coinStart_ = {size.x / 2, size.y / 2, 0};
  }
  engine::BindClick(_claimBtn, this, &FinishedPanel::OnClaim);
  engine::BindClick(_noThankBtn, this, &FinishedPanel::OnNoThanks);
}

void FinishedPanel::ShowPanel(MukbangItemSO* item, const std::vector<DecorItemSO*>& decorItems, int coin) {
  if (DataCache::IsLevelUp()) {
    if (UIManager* ui = UIManager::Instance())
      if (::LevelUpPanel* levelUp = ui->LevelUpPanel()) levelUp->ShowPopup(nullptr);
    // IsLevelUp hands out a reference to shared state; clearing it keeps the next result screen
    // from opening the dialog again.
    DataCache::IsLevelUp() = false;
  }
  if (_screenshotLive) {
    switch (DataCache::GameMode()) {
      case GamePlayMode::Jelly: _screenshotLive->SetupForLiveJelly(item, decorItems); break;
      case GamePlayMode::Gelato: _screenshotLive->SetupForGelato(decorItems); break;
      case GamePlayMode::Hamburger: _screenshotLive->SetupForHamburger(decorItems); break;
      // Other modes leave the card as it is; seafood comes in through ShowSeafoodPanel.
      default: break;
    }
  }
  ShowResult(coin);
}

void FinishedPanel::ShowSeafoodPanel(FishSO*, ToppingSO*, int coin) {
  if (DataCache::IsLevelUp()) {
    if (UIManager* ui = UIManager::Instance())
      if (::LevelUpPanel* levelUp = ui->LevelUpPanel()) levelUp->ShowPopup(nullptr);
    DataCache::IsLevelUp() = false;
  }
  if (_screenshotLive && DataCache::GameMode() == GamePlayMode::Seafood) _screenshotLive->ActiveAttachment("Seafood");
  ShowResult(coin);
}

void FinishedPanel::ShowResult(int coin) {
  // Stored before the panel is activated, because Update multiplies this value for the bonus text.
  _coinReward = coin;
  if (_coinTxt) _coinTxt->SetText(std::to_string(coin));
  GameManager* game = GameManager::Instance();
  const RangeValue range = game && game->DataLive()
                               ? DataByLevel::At(game->DataLive()->FinishedLive, LevelUtils::GetUserLevel())
                               : RangeValue{};
  // Hearts and comments are two separate draws from one range, picked by the user's level, so they
  // can differ.
  const int hearts = Draw(range);
  const int comments = Draw(range);
  if (_heartTxt) _heartTxt->SetText(Qo::Utils::IntToString(hearts));
  if (_cmtTxt) _cmtTxt->SetText(Qo::Utils::IntToString(comments));
  if (_bottom) _bottom->gameObject().SetActive(false);
  gameObject().SetActive(true);
  // The bottom bar stays hidden until the background's fade time has passed; without a background
  // the delay is 0.
  const float fade = _background ? _background->Duration() : 0.0f;
  engine::Ref<FinishedPanel> self(this);
  engine::Tweens::DelayedCall(
      fade,
      [self] {
        if (!self || !self->_bottom) return;
        self->_bottom->gameObject().SetActive(true);
        self->_bottom->ShowIntro(nullptr);
      },
      &gameObject());
}

void FinishedPanel::OnEnable() {
  if (_sound)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(_sound);
  // Read once, before StopTimer, so the events below share one duration; it is 0 without a timer.
  const int elapsed = ElapsedSeconds();
  FirebaseTrackingEvent::LogCheckPointEvent(Level());
  FirebaseTrackingEvent::LogLevelComplete(elapsed);
  ZelmarLog* zelmar = ZelmarLog::Instance();
  if (zelmar) zelmar->ZSessionLog("gameplay", elapsed, Level());
  // The fail counts are reported before they are set to zero further down, where counting starts
  // afresh for the next level.
  FirebaseTrackingEvent::LogLevelFail(DataCache::CountFailLevel());
  if (zelmar) zelmar->ZLevelLog(Level(), "normal", ZelmarLog::LevelStatus::Pass, elapsed, 0);
  GameTrackingEvent::LogModeComplete("gameplay", GameTrackingEvent::GAME_PLAY_LEVEL(), elapsed);
  GameTrackingEvent::LogModeFail("gameplay", GameTrackingEvent::GAME_PLAY_LEVEL(),
                                 GameTrackingEvent::CountFailGamePlay());
  // The counter moves only after the two mode events: a Jelly level 7 is logged as 7 and then
  // becomes 8. The other modes raise the gelato counter instead.
  if (DataCache::GameMode() == GamePlayMode::Jelly) {
    GameTrackingEvent::SetGAME_PLAY_LEVEL(GameTrackingEvent::GAME_PLAY_LEVEL() + 1);
  } else {
    using Gelato = GameTrackingEvent::MakeGelato;
    Gelato::SetMAKE_GELATO_LEVEL(Gelato::MAKE_GELATO_LEVEL() + 1);
  }
  GameTrackingEvent::CountFailGamePlay() = 0;
  if (zelmar) zelmar->ZLevelLog(Level(), "normal", ZelmarLog::LevelStatus::Pass, elapsed, 0);
  DataCache::CountFailLevel() = 0;
  if (GameTimer* timer = GameTimer::Instance()) timer->StopTimer();
  if (_randBonus) _randBonus->RunPoint();
}

void FinishedPanel::Update() {
  if (!_coinBonusTxt || !_randBonus) return;
  // Follows the moving bar each frame; the value is truncated to whole coins only when it is
  // claimed.
  _coinBonusTxt->SetText(engine::NumberFormat::ToString(BonusValue(_randBonus->GetCurrentBonus(), _coinReward)));
}

void FinishedPanel::PublishComplete() {
  std::map<std::string, std::string> data{{"mode", "MakeJelly"}};
  // The payload travels as std::any, so an observer must cast it back to exactly this map of
  // string to string.
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnLivestreamComplete, std::any(data));
}

void FinishedPanel::OnClaim() {
  AdsManager* ads = AdsManager::Instance();
  // Without an ads manager the tap does nothing; the player can still leave through the no-thanks
  // button.
  if (!ads) return;
  engine::Ref<FinishedPanel> self(this);
  ads->ShowVideo(
      [self] {
        if (!self) return;
        PublishComplete();
        float multiplier = 1.0f;
        if (self->_randBonus) {
          // The bar is stopped before it is read, so the multiplier paid is the one it stops at.
          self->_randBonus->StopPoint();
          multiplier = self->_randBonus->GetCurrentBonus();
        }
        // The cast truncates: a reward of 25 at 1.5 is 37.5 and pays 37 coins.
        const int coins = static_cast<int>(BonusValue(multiplier, self->_coinReward));
        UserData::Instance().AddCoin(coins);
        if (ZelmarLog* zelmar = ZelmarLog::Instance())
          zelmar->ZResourceLog(Zelmar::ZelmarAnalytics::FlowType::Source, "gameplay", "coin", "gameplayx2", coins,
                               Level());
        FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, coins, "live-gameplay-x2");
        self->FlyCoins(coins, nullptr);
      },
      kRewardFor);
}

void FinishedPanel::OnNoThanks() {
  PublishComplete();
  if (_randBonus) _randBonus->StopPoint();
  const int coins = _coinReward;
  UserData::Instance().AddCoin(coins);
  if (ZelmarLog* zelmar = ZelmarLog::Instance())
    zelmar->ZResourceLog(Zelmar::ZelmarAnalytics::FlowType::Source, "gameplay", "coin", "gameplay", coins, Level());
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInter(kNoThanksPlacement);
  // The earning is logged from the landing callback, which holds the amount by value and so does
  // not need the panel.
  FlyCoins(coins,
           [coins] { FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, coins, "live-gameplay"); });
}

void FinishedPanel::FlyCoins(int coins, std::function<void()> onFirstLanding) {
  engine::Ref<FinishedPanel> self(this);
  // Updates the coin display, then runs the caller's callback, which may be empty: OnClaim passes
  // nullptr because it has already logged the earning.
  auto landed = [self, coins, first = std::move(onFirstLanding)] {
    if (self && self->_coinBarCtrl) self->_coinBarCtrl->AddCoin(coins, 0.7f);
    if (first) first();
  };
  auto done = [self] {
    if (self) self->StepEventAndHome();
  };
  UIManager* ui = UIManager::Instance();
  ClaimCoinCtrl* flight = ui ? ui->CoinAnim() : nullptr;
  if (!flight) {  // nothing to fly: the coins land at once
    landed();
    done();
    return;
  }
  // With no target set, the coins end where they started.
  const engine::Vector3 target = _coinFlyTarget ? _coinFlyTarget->position() : coinStart_;
  flight->PlayAnim(coinStart_, target, coins, true, true, landed, done);
}

void FinishedPanel::StepEventAndHome() {
  // The count is used and then advanced: at 3 it logs jelly_done_step_3 with the value 3 and
  // stores 4.
  const int n = GameTrackingEvent::CountMakeJellyStep();
  GameTrackingEvent::LogStep(fmt::format("jelly_done_step_{0}", n), n);
  GameTrackingEvent::CountMakeJellyStep() = n + 1;
  if (UIManager* ui = UIManager::Instance()) ui->ShowHomePanel();
}
