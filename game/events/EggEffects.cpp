/*
 * Looks up its managers on each call and quietly does nothing when one is absent, so a caught egg
 * may ask for feedback in a scene without sound or UI.
 */
#include "game/events/EggEffects.h"

#include "game/core/AudioManager.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIManager.h"

namespace EggEffects {

void PlaySound(const std::string& name) {
  AudioManager* audio = AudioManager::Instance();
  GameManager* game = GameManager::Instance();
  if (!audio || !game || !game->GameSound()) return;
  // A name missing from the sound table gives no clip, and nothing is played.
  if (const engine::AudioClip* clip = game->GameSound()->GetSound(name)) audio->PlaySoundEffect(clip);
}

void Vibrate(VEK::ImpactFeedbackStyle style) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Vibration(style);
}

void FloatText(engine::FloatingText* templateText, const CharacterBasketCtrl& basket, const std::string& value) {
  engine::Text* count = basket.EggCountTxt();
  UIManager* ui = UIManager::Instance();
  if (!templateText || !count || !ui) return;
  engine::FloatingText::Spawn(templateText, count->transform().position(), &ui->gameObject(), value);
}

}  // namespace EggEffects
