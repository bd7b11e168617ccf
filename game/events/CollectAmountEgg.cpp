/*
 * Gives the egg a random look when enabled and, when caught, plays the click sound and adds its
 * amount to the basket.
 */
#include "game/events/CollectAmountEgg.h"

#include "engine/core/Random.h"
#include "game/core/AudioManager.h"
#include "game/events/CharacterBasketCtrl.h"

void CollectAmountEgg::Fields(engine::FieldVisitor& v) {
  v.Field("_eggImage", _eggImage);
  v.Field("_skins", _skins);
  v.Field("_amount", _amount);
}

void CollectAmountEgg::OnEnable() {
  if (!_eggImage || _skins.empty()) return;
  // Range excludes its upper bound, so the index stays inside _skins, which was checked to be
  // non-empty.
  _eggImage->SetSprite(_skins[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_skins.size())))]);
  _eggImage->SetNativeSize();
}

void CollectAmountEgg::OnCollect(CharacterBasketCtrl& characterBasket) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudioClick();
  characterBasket.AddEgg(_amount);
}
