#include "game/ui/SupermarketNotice.h"

#include "engine/core/GameObject.h"

int SupermarketNotice::RequireLevel() { return _unlockModeCtrl ? _unlockModeCtrl->_supermarketRequireLv : 0; }

void SupermarketNotice::OnEnable() {
  if (UnlockModeCtrl::HasFirstVisitSubMode()) gameObject().SetActive(false);
}
