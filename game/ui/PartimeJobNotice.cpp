/*
 * Takes the badge's unlock level from _unlockModeCtrl, or 0 without one.
 */
#include "game/ui/PartimeJobNotice.h"

int PartimeJobNotice::RequireLevel() { return _unlockModeCtrl ? _unlockModeCtrl->_partimeJobRequireLv : 0; }
