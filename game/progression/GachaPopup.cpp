#include "game/progression/GachaPopup.h"

#include "engine/io/PlayerPrefs.h"

int GachaPopup::NUMBER_SPIN_TODAY() { return engine::PlayerPrefs::GetInt(NUMBER_SPIN_TODAY_KEY, 0); }

void GachaPopup::SetNUMBER_SPIN_TODAY(int value) { engine::PlayerPrefs::SetInt(NUMBER_SPIN_TODAY_KEY, value); }
