// EggEffects: what the special eggs share when caught: a named sound of the game's table, a
// haptic pulse, and a floating text rising from the basket's count.
#pragma once

#include <string>

#include "engine/anim/FloatingText.h"
#include "game/core/ImpactFeedbackStyle.h"

class CharacterBasketCtrl;

namespace EggEffects {
void PlaySound(const std::string& name);
void Vibrate(VEK::ImpactFeedbackStyle style);
// A copy of the template at the count text's position, under the UI root; none without either.
void FloatText(engine::FloatingText* templateText, const CharacterBasketCtrl& basket, const std::string& value);
}  // namespace EggEffects
