/*
 * Supplies the level-gated base badge with the gacha's unlock level.
 */
#include "game/ui/GachaNotice.h"

#include "engine/core/GameObject.h"
#include "game/ui/UIManager.h"

void GachaNotice::Fields(engine::FieldVisitor& v) {
  v.Field("_gachaPopup", _gachaPopup);
  LevelGatedNotice::Fields(v);
}

void GachaNotice::Awake() {
  // Resolved before the base Awake, so whatever that triggers already finds the popup.
  if (!_gachaPopup) _gachaPopup = UIManager::Instance()->GachaPopup();
  LevelGatedNotice::Awake();
}

// Without the unlock controller the required level is 0.
int GachaNotice::RequireLevel() { return _unlockModeCtrl ? _unlockModeCtrl->_gachaRequireLv : 0; }
