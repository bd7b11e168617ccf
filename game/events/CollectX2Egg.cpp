/*
 * Doubles the basket by adding its own count to it, with sound, floating text and vibration.
 */
#include "game/events/CollectX2Egg.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/events/EggEffects.h"

void CollectX2Egg::OnCollect(CharacterBasketCtrl& characterBasket) {
  FirebaseTrackingEvent::LogEvent("buff_x2");
  EggEffects::PlaySound("buff_double");
  // Read before AddEgg, so the text shows the gain: 7 eggs show "+7" and become 14.
  const int count = characterBasket.CurrentEggCount();
  EggEffects::FloatText(_txt.Get(), characterBasket, "+" + std::to_string(count));
  characterBasket.AddEgg(count);
  EggEffects::Vibrate(VEK::ImpactFeedbackStyle::Rigid);
  engine::Log::Info("collect x2 egg");
}
