/*
 * Closes a finished part-time job: enabling the dialog logs the result and advances the counters,
 * then one of two buttons pays and returns home. Both buttons lead to Pay, which adds the coins,
 * logs them and hides the dialog. paying_ is shared by the two paths so that one opening pays
 * once.
 */
#include "game/progression/FinishPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTimer.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/DataCache.h"
#include "game/core/UserData.h"
#include "game/ui/DefineValue.h"
#include "game/ui/UIManager.h"

namespace {
int ElapsedSeconds() {
  GameTimer* timer = GameTimer::Instance();
  return timer ? static_cast<int>(timer->ElapsedTime) : 0;
}
}  // namespace

void FinishPanel::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("buttonX2", buttonX2);
  v.Field("claimCoin", claimCoin);
  v.Field("coinFinish", coinFinish);
  v.Field("text", text);
  v.Field("textX2Coin", textX2Coin);
  v.Field("_contentByMrecs", _contentByMrecs);
}

void FinishPanel::Awake() {
  Popup::Awake();
  engine::BindClick(buttonX2, this, &FinishPanel::ClaimX2);
  engine::BindClick(claimCoin, this, &FinishPanel::ClaimCoin);
}

void FinishPanel::Start() {
  if (text) text->SetText(std::to_string(coinFinish));
  if (textX2Coin) textX2Coin->SetText(std::to_string(2 * coinFinish));
}

void FinishPanel::OnEnable() {
  engine::Preferences::SaveBatch saves;  // the round's counters and pass replace the file once
  paying_ = false;
  if (claimCoin) claimCoin->gameObject().SetActive(false);
  // A timer left from an earlier opening is stopped, as it could show the plain claim button
  // before this opening's delay is over.
  if (claimLater_.IsRunning()) StopCoroutine(claimLater_);
  claimLater_ = StartCoroutine(ShowClaimLater(this));

  const int elapsed = ElapsedSeconds();
  FirebaseTrackingEvent::LogLevelComplete(elapsed);  // may advance AdsManager.LEVEL: read after this
  const int level = AdsManager::LEVEL();
  ZelmarLog* zelmar = ZelmarLog::Instance();
  if (zelmar) zelmar->ZSessionLog("partime-job", elapsed, level);
  FirebaseTrackingEvent::LogLevelFail(DataCache::CountFailLevel());
  GameTrackingEvent::LogModeComplete("partime", GameTrackingEvent::PARTIME_LEVEL(), elapsed);
  DataCache::CountFailLevel() = 0;
  // Compared before the level is stored below. If 7 was the last level passed, passing 7 again is
  // a replay; with nothing saved the default of -1 makes level 7 a first pass.
  const bool replay = engine::Preferences::GetInt(LAST_PASS_PARTIME, -1) == level;
  if (zelmar)
    zelmar->ZLevelLog(level, "normal", replay ? ZelmarLog::LevelStatus::ReplayPass : ZelmarLog::LevelStatus::Pass,
                      elapsed, 0);
  engine::Preferences::SetInt(LAST_PASS_PARTIME, level);
  engine::Preferences::Save();
  GameTrackingEvent::LogModeFail("partime", GameTrackingEvent::PARTIME_LEVEL(),
                                 GameTrackingEvent::CountFailPartimeJob());
  // Raised only after both mode logs, so the completion and its fails are reported under the same
  // job number. The fail count is likewise logged before it is cleared.
  GameTrackingEvent::SetPARTIME_LEVEL(GameTrackingEvent::PARTIME_LEVEL() + 1);
  GameTrackingEvent::CountFailPartimeJob() = 0;
  if (GameTimer* timer = GameTimer::Instance()) timer->StopTimer();
  MrecLayout::ShowAd(_contentByMrecs);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(transform().AsRectTransform());
}

engine::Routine FinishPanel::ShowClaimLater(FinishPanel* self) {
  co_await engine::WaitForSeconds{kClaimDelay};
  if (self->claimCoin) self->claimCoin->gameObject().SetActive(true);
}

// The coins reach the profile before the dialog closes; the amount is passed on to the home screen
// once the hide has finished.
void FinishPanel::Pay(int coin, const char* source) {
  UserData::Instance().AddCoin(coin);
  if (ZelmarLog* zelmar = ZelmarLog::Instance())
    zelmar->ZResourceLog(ZelmarLog::FlowType::Source, "partime-job", DefineValue::Currency, source, coin,
                         AdsManager::LEVEL());
  FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, coin, source);
  HidePopup([coin] { UIManager::Instance()->PartimeJobToHome(coin); });
}

void FinishPanel::ClaimX2() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads || paying_) return;
  engine::Ref<FinishPanel> self(this);
  ads->ShowVideo(
      [self] {
        // Checked again because paying_ is not set while the video is pending, so the plain claim
        // may have paid in the meantime.
        if (!self || self->paying_) return;
        self->paying_ = true;
        self->Pay(2 * self->coinFinish, "partime-job-claimx2");
      },
      "X2Coin");
}

void FinishPanel::ClaimCoin() {
  if (paying_) return;
  // Set before the ad is requested, so a further press, or a video callback arriving later, cannot
  // pay again.
  paying_ = true;
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInter("no-thank-partime");
  Pay(coinFinish, "partime-job-claim");
}

// Pay closes through this override, so the ad shown in OnEnable is hidden after the caller's
// callback has run.
void FinishPanel::HidePopup(std::function<void()> callbackOnComplete) {
  Popup::HidePopup([cb = std::move(callbackOnComplete)] {
    if (cb) cb();
    MrecLayout::HideAd();
  });
}
