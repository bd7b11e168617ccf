/*
 * Gives the side button the look of whichever mode the start button does not open. InitABTest
 * reads the flag once for the sprite and captions, then binds the start click and sets the level
 * lock. OnStartClick logs, starts the timer and opens a panel: with the flag true that is the
 * pre-cooking panel while the side button wears _spmk, with it false the supermarket panel while
 * it wears _jelly.
 */
#include "game/ui/ABTestMode.h"

#include "engine/core/GameObject.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTimer.h"
#include "game/core/ABTestManager.h"
#include "game/core/LevelUtils.h"
#include "game/core/UserData.h"
#include "game/ui/GrayscaleImage.h"
#include "game/ui/UIManager.h"
#include "game/ui/UnlockButton.h"

void ABTestMode::Fields(engine::FieldVisitor& v) {
  v.Field("_spmkBtn", _spmkBtn);
  v.Field("_startBtn", _startBtn);
  v.Field("_spmk", _spmk);
  v.Field("_jelly", _jelly);
  v.Field("_spmkTxts", _spmkTxts);
  v.Field("_jellyTxts", _jellyTxts);
  v.Field("_unlockMode", _unlockMode);
  v.Field("_modeIcon", _modeIcon);
}

void ABTestMode::ShowTexts(const std::vector<engine::Ref<engine::Text>>& texts, bool show) {
  for (const auto& t : texts)
    if (t) t->gameObject().SetActive(show);
}

bool ABTestMode::InitABTest() {
  const bool jellyFirst = ABTestManager::GO_MAKE_JELLY_FIRST();
  engine::Sprite* side = jellyFirst ? _spmk : _jelly;
  if (_modeIcon) _modeIcon->SetSprite(side);
  if (_spmkBtn) {
    if (auto* image = _spmkBtn->GetComponent<engine::Image>()) image->SetSprite(side);
  }
  ShowTexts(_spmkTxts, jellyFirst);
  ShowTexts(_jellyTxts, !jellyFirst);

  engine::BindClick(_startBtn, this, &ABTestMode::OnStartClick);

  if (_spmkBtn) {
    if (auto* unlock = _spmkBtn->GetComponent<UnlockButton>()) {
      // Comes after SetSprite, so the reload finds the new sprite already on the button.
      unlock->ReloadGrayImage();
      // A missing _unlockMode leaves the button unlocked. The comparison is strict: with a
      // required level of 5, level 4 is locked and level 5 is not.
      unlock->SetIsLock(_unlockMode && LevelUtils::GetUserLevel() < _unlockMode->SupermarketRequireLv());
    }
  }
  return true;
}

void ABTestMode::OnStartClick() {
  FirebaseTrackingEvent::LogLevelStart(UserData::Instance().GetCoin());
  FirebaseTrackingEvent::LogEvent1Param("UI_click_starlive", "", "");
  GameTimer::Instance()->StartTimer();
  if (ABTestManager::GO_MAKE_JELLY_FIRST()) {
    UIManager::Instance()->ShowPreCookingPanel();
  } else {
    UIManager::Instance()->ShowSupermarketPanel();
  }
}
