#include "game/progression/GachaPopup.h"

#include "engine/io/Preferences.h"

int GachaPopup::NUMBER_SPIN_TODAY() { return engine::Preferences::GetInt(NUMBER_SPIN_TODAY_KEY, 0); }

void GachaPopup::SetNUMBER_SPIN_TODAY(int value) { engine::Preferences::SetInt(NUMBER_SPIN_TODAY_KEY, value); }
