#include "game/ui/SupermarketNotice.h"

#include "engine/core/GameObject.h"

void SupermarketNotice::Awake() {
  if (!_unlockModeCtrl) _unlockModeCtrl = engine::FindObjectOfType<UnlockModeCtrl>(true);
  ApplyLevelGate();
}

int SupermarketNotice::RequireLevel() { return _unlockModeCtrl ? _unlockModeCtrl->_supermarketRequireLv : 0; }

void SupermarketNotice::OnEnable() {
  if (UnlockModeCtrl::HasFirstVisitSubMode()) gameObject().SetActive(false);
}
