/*
 * Looks up the login popup once on Awake, then polls it on each Update to hide the badge.
 */
#include "game/events/NoelLoginNotice.h"

#include "engine/core/GameObject.h"
#include "game/ui/UIManager.h"

void NoelLoginNotice::Awake() {
  if (UIManager* ui = UIManager::Instance()) _noelLoginPopup = ui->NoelLoginPopup();
}

void NoelLoginNotice::Update() {
  if (_noelLoginPopup && _noelLoginPopup->IsClaimed()) gameObject().SetActive(false);
}
