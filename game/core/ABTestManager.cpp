/*
 * Reads and writes two switches through RemoteValue; a getter and its setter must use the same key
 * string, or written values are not read back.
 */
#include "game/core/ABTestManager.h"

#include "game/core/RemoteValue.h"

bool ABTestManager::GO_MAKE_JELLY_FIRST() { return RemoteValue::ReadAsOne("GO_MAKE_JELLY_FIRST", 1); }
void ABTestManager::SetGO_MAKE_JELLY_FIRST(bool v) { RemoteValue::WriteAsOne("GO_MAKE_JELLY_FIRST", v); }
bool ABTestManager::AUDIO_ADS_INGAME() { return RemoteValue::ReadAsOne("AUDIO_ADS_INGAME", 1); }
void ABTestManager::SetAUDIO_ADS_INGAME(bool v) { RemoteValue::WriteAsOne("AUDIO_ADS_INGAME", v); }
