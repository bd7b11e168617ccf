#include "game/ui/PartimeJobNotice.h"

#include "engine/core/GameObject.h"

int PartimeJobNotice::RequireLevel() { return _unlockModeCtrl ? _unlockModeCtrl->_partimeJobRequireLv : 0; }

void PartimeJobNotice::OnEnable() {
  if (UnlockModeCtrl::HasFirstVisitPartimeJob()) gameObject().SetActive(false);
}
