/*
 * Takes the required level from the unlock controller, or 0 without one.
 */
#include "game/ui/SupermarketNotice.h"

int SupermarketNotice::RequireLevel() { return _unlockModeCtrl ? _unlockModeCtrl->_supermarketRequireLv : 0; }
